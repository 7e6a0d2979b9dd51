#pragma once
#include "platform/services/IUrlOpener.h"

namespace engine::sdl {

// Opens web addresses with the system's handler through SDL. Only addresses
// that pass Url::IsOpenable are handed over.
class SdlUrlOpener final : public IUrlOpener {
 public:
  bool OpenUrl(std::string_view url) override;
};

}  // namespace engine::sdl
