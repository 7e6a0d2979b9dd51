/*
 * Turns each event or user property into one JSON line and passes it to Append, which opens the
 * file, writes the line and closes it again. An event is then logged whatever became of the file.
 * Once Append has found something other than a regular file, it stops trying for the life of the
 * sink.
 */
#include "platform/services/LocalAnalyticsSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/services/IClock.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const AnalyticsParameter::Value& value) {
  return std::visit([](const auto& v) { return Json(v); }, value);
}

// The indent of -1 keeps the object on one line, and line breaks inside texts are escaped. Invalid
// UTF-8 is replaced; the default handler would throw.
std::string Line(const Json& entry) { return entry.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n"; }

}  // namespace

LocalAnalyticsSink::LocalAnalyticsSink(std::filesystem::path file, const IClock& clock, std::ostream& log)
    : file_(std::move(file)), clock_(&clock), log_(&log) {}

LocalAnalyticsSink::LocalAnalyticsSink(std::filesystem::path file, const IClock& clock)
    : LocalAnalyticsSink(std::move(file), clock, std::cerr) {}

void LocalAnalyticsSink::LogEvent(std::string_view eventName) { LogEvent(eventName, {}); }

void LocalAnalyticsSink::LogEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters) {
  Json entry = {{"time", clock_->Now().ToText()}, {"event", eventName}};
  if (!parameters.empty()) {
    Json& values = entry["parameters"] = Json::object();
    // When two parameters share a name, the later value overwrites the earlier one.
    for (const AnalyticsParameter& p : parameters) values[p.name] = ToJson(p.value);
  }
  Append(Line(entry));
  *log_ << " LogEvent( " << eventName << " )\n";
}

void LocalAnalyticsSink::SetUserProperty(std::string_view name, std::string_view value) {
  Append(Line({{"time", clock_->Now().ToText()}, {"userProperty", name}, {"value", value}}));
}

// One write per line, opened for appending, so a crash can tear at most the last line.
void LocalAnalyticsSink::Append(const std::string& line) {
  if (!collecting_ || file_.empty() || refused_) return;
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  // Non-blocking: a FIFO without a reader fails at once instead of stopping the game.
  const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                        0644);
  struct stat info {};
  // Checks the opened descriptor, not the path, so the answer is about the very file written to.
  const bool regular = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (regular) {
    for (std::string_view rest = line; !rest.empty();) {
      const ssize_t n = ::write(fd, rest.data(), rest.size());
      // An interrupted write is repeated and a partial one continues with the rest; another error
      // drops what is left of the line.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      rest.remove_prefix(static_cast<size_t>(n));
    }
  } else if (!refused_ && (fd >= 0 || errno == ELOOP || errno == ENXIO || errno == EISDIR)) {
    // ELOOP means a link, ENXIO a FIFO without a reader, EISDIR a directory. Other failures to
    // open, such as missing permission, do not set the flag, so the next line tries again.
    refused_ = true;
    *log_ << "analytics: " << file_.filename().string() << " is not a regular file; events are not written to it\n";
  }
  if (fd >= 0) ::close(fd);
}

}  // namespace engine
