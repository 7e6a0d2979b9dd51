#pragma once
#include <span>
#include <string_view>

#include "platform/services/AnalyticsParameter.h"

namespace engine {

// Where analytics events go: a service client, or the local file of a desktop run.
// Called on the main thread; an implementation queues and uploads on its own.
class IAnalyticsSink {
 public:
  virtual ~IAnalyticsSink() = default;

  virtual void LogEvent(std::string_view eventName) = 0;
  virtual void LogEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  // Collection is on until switched off.
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
};

}  // namespace engine
