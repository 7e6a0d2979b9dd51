#pragma once
#include <iosfwd>

#include "platform/services/IUrlOpener.h"

namespace engine {

// Opens nothing: writes "open url: URL" to a log instead. Headless and
// offline runs use it, so a replay that rates the game leaves a trace and no browser.
class LogUrlOpener final : public IUrlOpener {
 public:
  // log: non-owning, must outlive the opener.
  explicit LogUrlOpener(std::ostream& log);
  LogUrlOpener();  // standard error

  // True when a real opener would have tried it.
  bool OpenUrl(std::string_view url) override;

 private:
  std::ostream* log_;  // non-owning
};

}  // namespace engine
