/*
 * Turns game values into event names and parameters and passes them to the current sink. Level,
 * rewarded-ad and coin calls each go through a shared helper that sends several events for one
 * action, and events leave through the LogEvent overloads. The sink is looked up on each call, so
 * Use and Reset take effect from the next event.
 */
#include "services/AnalyticsEvents.h"

#include <iostream>

#include "platform/services/LocalAnalyticsSink.h"
#include "platform/services/SystemClock.h"

namespace {

// Built on first use. The clock is static too and declared first, so it is ready for the sink's
// constructor and destroyed after the sink.
engine::IAnalyticsSink& LogOnlySink() {
  static const engine::SystemClock clock;
  static engine::LocalAnalyticsSink sink({}, clock, std::cerr);
  return sink;
}

engine::IAnalyticsSink* sink = nullptr;  // non-owning; null: the log-only sink

}  // namespace

engine::IAnalyticsSink& AnalyticsEvents::Sink() { return sink ? *sink : LogOnlySink(); }

void AnalyticsEvents::Use(engine::IAnalyticsSink& target) { sink = &target; }

void AnalyticsEvents::Reset() { sink = nullptr; }

void AnalyticsEvents::LogLevelStart(int level) { LogLevelEvents(level, "S", "start"); }
void AnalyticsEvents::LogLevelWin(int level) { LogLevelEvents(level, "W", "win"); }
void AnalyticsEvents::LogLevelLose(int level) { LogLevelEvents(level, "L", "lose"); }

// Winning level 7 gives "Lv_7_W", then "Lv" with State "Lv_7_win"; level 50 still reports, 51
// sends neither.
void AnalyticsEvents::LogLevelEvents(int level, const std::string& letter, const std::string& state) {
  if (level > kMaxReportedLevel) return;
  LogEvent("Lv_" + std::to_string(level) + "_" + letter);
  LogLevel(level, state);
}

void AnalyticsEvents::LogLevel(int level, const std::string& state) {
  if (level > kMaxReportedLevel) return;
  // LogEvent gets only a view of this local array, so a sink that keeps parameters beyond the call
  // must copy them.
  const Parameter parameters[] = {{"State", "Lv_" + std::to_string(level) + "_" + state}};
  LogEvent("Lv", parameters);
}

void AnalyticsEvents::SerUserMaxLevel(int maxLevel) { Sink().SetUserProperty("MaxLevel", std::to_string(maxLevel)); }

void AnalyticsEvents::LogClickViewRewardedAd(const std::string& location) {
  LogRewardedEvents(location, "C", "click");
}
void AnalyticsEvents::LogStartViewRewardedAd(const std::string& location) {
  LogRewardedEvents(location, "S", "start");
}
void AnalyticsEvents::LogFinishViewRewardedAd(const std::string& location) {
  LogRewardedEvents(location, "F", "finish");
}

// A click at "Shop" gives "Rewarded_C", shared by all placements, "Shop_C" for this one, then
// "Rewarded" with State "Shop_click".
void AnalyticsEvents::LogRewardedEvents(const std::string& location, const std::string& letter,
                                        const std::string& state) {
  LogEvent("Rewarded_" + letter);
  LogEvent(location + "_" + letter);
  LogRewardAdsEvent(location, state);
}

void AnalyticsEvents::LogRewardAdsEvent(const std::string& location, const std::string& state) {
  const Parameter parameters[] = {{"State", location + "_" + state}};
  LogEvent("Rewarded", parameters);
}

void AnalyticsEvents::LogSkinUsed(const std::string& skin) {
  const Parameter parameters[] = {{"SkinName", skin}};
  LogEvent("skinUsed", parameters);
}

void AnalyticsEvents::LogCoinEarnEvent(int64_t value) { LogCoinEvents("CoinEarned", value); }
void AnalyticsEvents::LogCoinUsedEvent(int64_t value) { LogCoinEvents("CoinUsed", value); }

// One list under both names: "CoinBalance" carries the amount, not the balance.
void AnalyticsEvents::LogCoinEvents(const std::string& eventName, int64_t value) {
  // Earning 30 and using 30 both send "CoinBalance" with 30; only the name of the second event
  // tells them apart.
  const Parameter parameters[] = {{"Value", value}};
  LogEvent("CoinBalance", parameters);
  LogEvent(eventName, parameters);
}

void AnalyticsEvents::LogEvent(const std::string& eventName) { Sink().LogEvent(eventName); }

void AnalyticsEvents::LogEvent(const std::string& eventName, std::span<const Parameter> parameters) {
  Sink().LogEvent(eventName, parameters);
}
