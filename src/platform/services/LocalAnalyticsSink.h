#pragma once
#include <filesystem>
#include <iosfwd>

#include "platform/services/IAnalyticsSink.h"

namespace engine {

class IClock;

// The analytics of a desktop run. Every event writes the debug line
// " LogEvent( NAME )" to the log (standard error in the game), collected or
// not; while collection is on, each event and user property is also appended
// to a JSON-lines file, one object a line:
//   {"time":"2025-03-07T18:05:09.000250","event":"Lv","parameters":{"State":"Lv_3_start"}}
//   {"time":"2025-03-07T18:05:09.000250","userProperty":"MaxLevel","value":"12"}
// Only a regular file is appended to: a link, FIFO or directory in its place is
// reported once and left alone, and the run goes on without the file.
class LocalAnalyticsSink final : public IAnalyticsSink {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // file empty: log lines only. clock and log are non-owning and must outlive the sink.
  LocalAnalyticsSink(std::filesystem::path file, const IClock& clock, std::ostream& log);
  LocalAnalyticsSink(std::filesystem::path file, const IClock& clock);

  void LogEvent(std::string_view eventName) override;
  void LogEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }

  const std::filesystem::path& file() const { return file_; }

 private:
  void Append(const std::string& line);

  std::filesystem::path file_;
  const IClock* clock_;  // non-owning
  std::ostream* log_;    // non-owning
  bool collecting_ = true;
  bool refused_ = false;  // the file's place holds something else: reported, not retried
};

}  // namespace engine
