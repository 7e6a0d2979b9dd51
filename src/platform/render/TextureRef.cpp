#include "platform/render/TextureRef.h"

#include "platform/render/TextureLibrary.h"

namespace engine {

const Texture* TextureRef::Get() const {
  if (name_.empty()) return nullptr;
  // Checked against the name each time: Fields may have rewritten it.
  if (resolvedFor_ != name_ || id_ == 0) {
    id_ = TextureLibrary::Global().Find(name_);
    resolvedFor_ = name_;
  }
  return TextureLibrary::Global().Get(id_);
}

void TextureRef::Fields(data::FieldVisitor& f) { f(std::string_view{}, name_); }

}  // namespace engine
