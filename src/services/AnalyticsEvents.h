#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/services/AnalyticsParameter.h"

namespace engine {
class IAnalyticsSink;
}

// Every analytics event of the game, by fixed name patterns. Static for the
// whole run; Use names the sink (until then, and after Reset, a sink that
// only writes the debug lines to standard error).
class AnalyticsEvents {
 public:
  using Parameter = engine::AnalyticsParameter;

  // Levels above this are not reported in the level events.
  static constexpr int kMaxReportedLevel = 50;

  AnalyticsEvents() = delete;

  // Non-owning; the sink must stay alive until the next Use or Reset.
  static void Use(engine::IAnalyticsSink& sink);
  static void Reset();
  // The sink in use, for the services controller's collection switch.
  static engine::IAnalyticsSink& Sink();

  static void LogLevelStart(int level);
  static void LogLevelWin(int level);
  static void LogLevelLose(int level);
  // The user property "MaxLevel"; no event.
  static void SerUserMaxLevel(int maxLevel);
  static void LogClickViewRewardedAd(const std::string& location);
  static void LogStartViewRewardedAd(const std::string& location);
  static void LogFinishViewRewardedAd(const std::string& location);
  static void LogSkinUsed(const std::string& skin);
  static void LogCoinEarnEvent(int64_t value);
  static void LogCoinUsedEvent(int64_t value);

 private:
  // "Lv_{n}_{letter}", then the "Lv" event of state; nothing above kMaxReportedLevel.
  static void LogLevelEvents(int level, const std::string& letter, const std::string& state);
  // "Lv" with State "Lv_{n}_{state}"; nothing above kMaxReportedLevel.
  static void LogLevel(int level, const std::string& state);
  // "Rewarded_{letter}", "{location}_{letter}", then the "Rewarded" event of state.
  static void LogRewardedEvents(const std::string& location, const std::string& letter, const std::string& state);
  // "Rewarded" with State "{location}_{state}".
  static void LogRewardAdsEvent(const std::string& location, const std::string& state);
  // "CoinBalance", then eventName, both with the one parameter list.
  static void LogCoinEvents(const std::string& eventName, int64_t value);
  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, std::span<const Parameter> parameters);
};
