#pragma once
#include <filesystem>

// The run's wall clock, save store and analytics sink, rooted at the data
// directory, handed to the static holders (UserDataController, AnalyticsEvents).
// Called once at start-up, after the command line is read.
class GameServices {
 public:
  GameServices() = delete;

  // dataDirectory empty: nothing is written to disk (no home directory known).
  static void Install(const std::filesystem::path& dataDirectory);
};
