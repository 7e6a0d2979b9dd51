#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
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

class AudioMixer;
class InputSystem;
namespace ui {
class UiSystem;
}

// The frame's calls into the physics backend (PhysicsWorld, on Box2D), which
// lives in a library of its own; see Physics(engine).
class PhysicsPhases {
 public:
  virtual ~PhysicsPhases() = default;
  // Bodies synced, the world stepped, poses written back, contacts collected.
  virtual void Simulate() = 0;
  virtual void ReportContacts() = 0;
  // What code moved since the last step reaches the bodies.
  virtual void SyncTransforms() = 0;
};

// The frame's call into the platform services (PlatformServices), which live
// with the application; see PlatformServices::Of(engine).
class ServicesPhase {
 public:
  virtual ~ServicesPhase() = default;
  virtual void Tick(double now) = 0;
};

// Extension points of the frame for the program around the engine (the window)
// and for tests. Each runs in registration order. Deques: a hook may add hooks
// while it runs, and adding never moves the running one.
struct FrameHooks {
  using List = std::deque<std::function<void()>>;
  List input;  // device events, queued before the input system applies them
  List render;
  List endOfFrame;  // after destroys and audio, before a scene load
};

struct EngineOptions {
  uint64_t seed = 1;
  // Real-time clock in seconds; empty: derived from the frame count (headless).
  std::function<double()> realClock;
  // Where scenes, prefabs and data assets are read from.
  std::string assetRoot = data::AssetDatabase::DefaultRoot();
};

// One simulation: time, scenes and every subsystem that advances with the
// frame. A window or a headless driver calls Step once per 1/60 s frame; the
// phases of a frame are spelled out in Step (see docs/engine/application.md).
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
  InputSystem& input() { return *input_; }
  ui::UiSystem& ui() { return *ui_; }
  // The backends, made by their own libraries and handed over once: physics by
  // Physics(engine), the services by PlatformServices::Install. Null before.
  PhysicsPhases* physicsBackend() { return physics_.get(); }
  void InstallPhysics(std::unique_ptr<PhysicsPhases> physics);
  ServicesPhase* servicesBackend() { return services_.get(); }
  void InstallServices(std::unique_ptr<ServicesPhase> services);
  // The mixer that hears the playing sources at the end of every frame; held
  // weakly, so the sound device may close before the engine.
  void SetAudioOutput(std::weak_ptr<AudioMixer> mixer) { audioOutput_ = std::move(mixer); }

  // Runs one frame (see the phases in Engine.cpp). Returns false when a
  // requested scene failed to load (see scenes().lastError()).
  bool Step();
  bool StepFrames(int frames);

  // Asks the program around the engine to end after this frame (the desktop's
  // quit); canQuit is false where the system owns the app's lifetime (phones).
  bool canQuit = true;
  void RequestQuit() {
    if (canQuit) quitRequested_ = true;
  }
  bool quitRequested() const { return quitRequested_; }

  // The device reports the application's focus (any thread); the change reaches
  // every FocusListener at the start of the next frame. A report equal to the
  // last one is no change.
  void ReportFocus(bool hasFocus);
  // As the components last heard it.
  bool hasFocus() const { return hasFocus_; }

  // Camera::Main's last answer and what it depends on; see Camera.cpp.
  struct MainCameraCache {
    Ref<Object> camera;
    bool found = false;  // false: there was none
    const Scene* cameraScene = nullptr;
    const Scene* activeScene = nullptr;
    uint64_t cameraChanges = ~uint64_t{0};
  };
  MainCameraCache& mainCameraCache() { return mainCamera_; }

 private:
  static void RunHooks(const FrameHooks::List& hooks);
  void FocusPhase();
  void FixedStep();
  void InputPhase();
  void SchedulerPhase();
  void AudioPhase();

  Time time_;
  Random random_;
  Invoker invoker_;
  TweenManager tweens_;
  TaskScheduler tasks_;
  RoutineScheduler routines_;
  FrameHooks hooks_;
  bool quitRequested_ = false;
  bool hasFocus_ = true;
  std::mutex focusMutex_;
  std::vector<bool> focusReports_;  // guarded by focusMutex_
  bool lastFocusReport_ = true;     // guarded by focusMutex_
  data::AssetDatabase assets_;  // outlives the scenes that refer to its assets
  // The subsystems outlive the scenes, so every component unregisters first.
  std::unique_ptr<PhysicsPhases> physics_;
  std::unique_ptr<InputSystem> input_;
  std::unique_ptr<ui::UiSystem> ui_;
  std::unique_ptr<ServicesPhase> services_;
  std::weak_ptr<AudioMixer> audioOutput_;
  MainCameraCache mainCamera_;
  SceneManager scenes_;  // last: scenes are torn down while the schedulers still exist
};

}  // namespace engine
