/*
 * Turns analytics calls into lines of text, so a test can compare a whole sequence at once. The
 * collection switch just sets a flag: it adds no line, and events are recorded whether it is on or
 * off.
 */
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/IAnalyticsSink.h"

// What reached the sink, in order: "Name" or "Name Param=value", and "property Name=value".
struct RecordingAnalyticsSink final : engine::IAnalyticsSink {
  std::vector<std::string> calls;
  bool collectionEnabled = false;  // switched on by whoever starts the services

  void LogEvent(std::string_view eventName) override { calls.emplace_back(eventName); }
  void LogEvent(std::string_view eventName, std::span<const engine::AnalyticsParameter> parameters) override {
    std::string call(eventName);
    for (const engine::AnalyticsParameter& p : parameters) {
      call += " " + p.name + "=";
      // Quotes keep the text "3" apart from the number 3. A value that is neither a string nor an
      // int64_t makes std::get throw.
      if (const auto* text = std::get_if<std::string>(&p.value))
        call += "\"" + *text + "\"";
      else
        call += std::to_string(std::get<int64_t>(p.value));
    }
    calls.push_back(call);
  }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    calls.push_back("property " + std::string(name) + "=" + std::string(value));
  }
  void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
};
