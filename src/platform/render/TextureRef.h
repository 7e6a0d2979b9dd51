#pragma once
#include <string>

#include "platform/data/FieldVisitor.h"
#include "platform/render/Texture.h"

namespace engine {

// A texture named in a data file ("coin", "factory/gate_red"): the name is the
// field, the id is looked up once and kept until the name changes.
class TextureRef {
 public:
  TextureRef() = default;
  TextureRef(std::string name) : name_(std::move(name)) {}  // NOLINT: a name reads as a reference
  TextureRef(const char* name) : name_(name) {}             // NOLINT

  const std::string& name() const { return name_; }
  void SetName(std::string name) {
    name_ = std::move(name);
    resolvedFor_.clear();
    id_ = 0;
  }
  bool empty() const { return name_.empty(); }
  // Null when empty or when no texture has the name.
  const Texture* Get() const;

  // Written as the plain name in data files.
  void Fields(data::FieldVisitor& f);

 private:
  std::string name_;
  mutable std::string resolvedFor_;
  mutable TextureId id_ = 0;
};

}  // namespace engine
