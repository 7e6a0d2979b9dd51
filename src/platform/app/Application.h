#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/Engine.h"
#include "platform/app/FrameTrace.h"
#include "platform/app/Settings.h"
#include "platform/audio/AudioDevice.h"

namespace engine {

class FramePacer;

namespace sdl {
class Window;
}

// The program around the engine: builds the Engine from the settings, loads
// the start scene and runs the frame loop, in a window or headless.
//
// Window: a resizable 1280x720 window titled settings.title; real time accumulates and
// each render runs the 1/60 s frames that are due (at most four); renders are
// capped by Time::targetFrameRate. Headless: no window, audio or display;
// runs settings.frames frames (600 by default) as fast as it can. A scene that
// fails to load ends a headless run with exit code 2 and the message on stderr;
// a window shows the message until it is closed, then exits 2.
class Application {
 public:
  static constexpr int kWindowWidth = 1280;
  static constexpr int kWindowHeight = 720;
  // Under the data directory: sound clips and generated skeletons made in earlier runs.
  static constexpr const char* kSoundCacheFolder = "cache/sounds";
  static constexpr const char* kSkeletonCacheFolder = "cache/skeletons";

  // startScene: loaded unless settings.scene names another.
  Application(Settings settings, std::string startScene);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Register scenes, hooks and trace probes here before Run.
  Engine& engine() { return engine_; }
  FrameTrace& trace() { return trace_; }
  const Settings& settings() const { return settings_; }

  // Window focus gained (true) or lost (false), as the window reports it; the
  // engine's FocusListeners hear it at the start of the next frame.
  std::function<void(bool focused)> onFocusChanged;

  // Runs to the end; returns the process exit code (see ExitCode.h).
  int Run();

 private:
  int StartInputScripts();
  int RunHeadless();
  int RunWindow();
  int RunErrorScreen(const std::string& message, int framesShown);
  // One pass of the window's loop: the frames that are due, one picture (or the
  // error screen once a load failed). False once the run is over, exitCode_ set.
  bool WindowPass(FramePacer& pacer, int& framesRun);
  bool WindowOpen(int framesRun) const;
  void ShowErrorScreen(const std::string& message);
  bool ErrorScreenPass(int& framesShown);
  bool OpenWindow();
  static void UseCaches(const std::filesystem::path& dataDir);
  bool FrameLimitReached(int framesRun) const;
  bool StepFrame();
  int Finish(int exitCode);
  double Now() const;

  Settings settings_;
  std::string startScene_;
  std::chrono::steady_clock::time_point started_;
  Engine engine_;
  FrameTrace trace_;
  std::unique_ptr<sdl::Window> window_;  // window mode only; SDL stays inside the .cpp
  std::unique_ptr<AudioDevice> audio_;
  std::string servicesError_;  // set when the services could not be made from the settings   // window mode only; closed before the window
  bool renderThisFrame_ = false;
  int lastPassFrames_ = 0;                  // simulation frames of the last WindowPass
  std::optional<std::string> errorScreen_;  // the message, once a load failed in a window
  int exitCode_ = 0;
};

}  // namespace engine
