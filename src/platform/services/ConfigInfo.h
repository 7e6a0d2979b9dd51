#pragma once
#include <string>

#include "platform/storage/DateTime.h"

namespace engine {

enum class LastFetchStatus { Success, Failure, Pending };
// Why the last fetch failed. Invalid: no fetch has failed for a known reason.
enum class FetchFailureReason { Invalid, Throttled, Error };
// How a fetch's task ended, as the completion reports it.
enum class FetchTaskState { Completed, Faulted, Canceled };

// What the remote configuration knows about its last fetch. Times are the
// device's local wall clock.
struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  DateTime throttledEndTime;  // no fetch reaches the server before it
  DateTime fetchTime;         // of the last successful fetch; Min before one
  std::string lastFetchError; // one line on the last failure, for diagnostics
};

}  // namespace engine
