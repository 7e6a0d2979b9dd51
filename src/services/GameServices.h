#pragma once
#include <filesystem>

namespace engine {
class Engine;
}

// The run's wall clock, save store and analytics sink, rooted at the data
// directory, handed to the static holders (UserDataController, AnalyticsEvents).
// Called once at start-up, after the command line is read.
class GameServices {
 public:
  GameServices() = delete;

  // dataDirectory empty: nothing is written to disk (no home directory known).
  static void Install(const std::filesystem::path& dataDirectory);
  // Paces the writes by engine's frames: at the end of each frame the save
  // store and the shared preference store write what is due (at most once a
  // second), and they and the notification schedule at once when a scene load
  // is pending or the focus was just lost. The hook reaches the services
  // installed when it runs, so Install and Close may come and go.
  static void Attach(engine::Engine& engine);
  // At exit: writes what is staged (the record and the preferences), waits for
  // it and ends the services.
  static void Close();
};
