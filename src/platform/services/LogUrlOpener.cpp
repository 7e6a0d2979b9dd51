/*
 * Logs one line per URL and returns the verdict of Url::IsOpenable; a refused URL's own text stays
 * out of the log.
 */
#include "platform/services/LogUrlOpener.h"

#include <iostream>

#include "platform/services/Url.h"

namespace engine {

LogUrlOpener::LogUrlOpener(std::ostream& log) : log_(&log) {}

LogUrlOpener::LogUrlOpener() : LogUrlOpener(std::cerr) {}

bool LogUrlOpener::OpenUrl(std::string_view url) {
  const bool openable = Url::IsOpenable(url);
  *log_ << (openable ? "open url: " : "refused url: ") << (openable ? url : std::string_view("(not a web address)"))
        << '\n';
  return openable;
}

}  // namespace engine
