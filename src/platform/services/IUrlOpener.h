#pragma once
#include <string_view>

namespace engine {

// Opens a web address with the system (the browser, the store app). Injected,
// so tests and headless runs never open anything. Main thread.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // False when the address was refused (see Url::IsOpenable) or the system could not open it.
  virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace engine
