#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/data/AssetDatabase.h"
#include "platform/object/SceneManager.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/time/Invoker.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

namespace engine {

// Extension points of the frame for subsystems that sit beside the object
// model (physics, input, rendering). Each runs in registration order.
struct FrameHooks {
  std::vector<std::function<void()>> afterFixedUpdate;  // the physics step and its contact reports
  std::vector<std::function<void()>> input;             // input events routed to UI and controls
  std::vector<std::function<void()>> afterLateUpdate;   // transforms changed by code synced to bodies
  std::vector<std::function<void()>> render;
  std::vector<std::function<void()>> endOfFrame;        // after destroys, before a scene load
};

struct EngineOptions {
  uint64_t seed = 1;
  // Real-time clock in seconds; empty: derived from the frame count (headless).
  std::function<double()> realClock;
  // Where scenes, prefabs and data assets are read from.
  std::string assetRoot = data::AssetDatabase::DefaultRoot();
};

// One simulation: time, scenes and the schedulers that advance with the frame.
// A window or a headless driver calls Step once per 1/60 s frame.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Random& random() { return random_; }
  SceneManager& scenes() { return scenes_; }
  Invoker& invoker() { return invoker_; }
  TweenManager& tweens() { return tweens_; }
  TaskScheduler& tasks() { return tasks_; }
  RoutineScheduler& routines() { return routines_; }
  FrameHooks& hooks() { return hooks_; }
  data::AssetDatabase& assets() { return assets_; }

  // Runs one frame: fixed steps, input, Update, tasks and routines, tweens,
  // LateUpdate, render, deferred destroys and a requested scene load.
  // Returns false when a requested scene failed to load (see scenes().lastError()).
  bool Step();
  bool StepFrames(int frames);

  // Asks the program around the engine to end after this frame (the desktop's
  // quit); canQuit is false where the system owns the app's lifetime (phones).
  bool canQuit = true;
  void RequestQuit() {
    if (canQuit) quitRequested_ = true;
  }
  bool quitRequested() const { return quitRequested_; }

 private:
  static void RunHooks(const std::vector<std::function<void()>>& hooks);

  Time time_;
  Random random_;
  Invoker invoker_;
  TweenManager tweens_;
  TaskScheduler tasks_;
  RoutineScheduler routines_;
  FrameHooks hooks_;
  bool quitRequested_ = false;
  data::AssetDatabase assets_;  // outlives the scenes that refer to its assets
  SceneManager scenes_;  // last: scenes are torn down while the schedulers still exist
};

}  // namespace engine
