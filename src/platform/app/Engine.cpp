#include "platform/app/Engine.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSnapshot.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/data/SceneFiles.h"
#include "platform/input/InputSystem.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/ui/UiSystem.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : time_(std::move(options.realClock)),
      random_(options.seed),
      invoker_(time_),
      assets_(std::move(options.assetRoot)),
      input_(new InputSystem(*this)),
      ui_(new ui::UiSystem()),
      scenes_(*this) {
  // Scenes registered in code win; every other name is read from assets/scenes/.
  data::InstallSceneFiles(scenes_, assets_);
  ClipLibrary::RegisterLoader(assets_);
  SkeletonLoader::RegisterLoader(assets_);
}

Engine::~Engine() = default;

// Once each: components hold on to the first backend's parts.
void Engine::InstallPhysics(std::unique_ptr<PhysicsPhases> physics) {
  if (!physics_) physics_ = std::move(physics);
}

void Engine::InstallServices(std::unique_ptr<ServicesPhase> services) {
  if (!services_) services_ = std::move(services);
}

void Engine::RunHooks(const FrameHooks::List& hooks) {
  // By index, in place: a hook may add hooks, which run in this pass too.
  for (size_t i = 0; i < hooks.size(); ++i) hooks[i]();
}

// The frame, phase by phase. Replays depend on this order: change it only
// knowing that every recorded replay must be played again.
bool Engine::Step() {
  time_.BeginFrame();
  FocusPhase();

  const int fixedSteps = time_.FixedStepsDue();
  for (int i = 0; i < fixedSteps; ++i) FixedStep();

  InputPhase();

  scenes_.ForEachScene([](Scene& s) { s.RunPendingStarts(); });
  scenes_.ForEachScene([](Scene& s) { s.Update(); });

  SchedulerPhase();

  scenes_.ForEachScene([](Scene& s) { s.LateUpdate(); });
  if (physics_) physics_->SyncTransforms();  // what code moved this frame, before casts and the next step
  ui_->Layout();
  RunHooks(hooks_.render);

  scenes_.ForEachScene([](Scene& s) { s.FlushDestroys(); });
  AudioPhase();
  RunHooks(hooks_.endOfFrame);
  return scenes_.ApplyPendingLoad();
}

void Engine::ReportFocus(bool hasFocus) {
  const std::lock_guard lock(focusMutex_);
  if (hasFocus == lastFocusReport_) return;
  lastFocusReport_ = hasFocus;
  focusReports_.push_back(hasFocus);
}

// A loss and a return within one frame are both heard, in order.
void Engine::FocusPhase() {
  std::vector<bool> reports;
  {
    const std::lock_guard lock(focusMutex_);
    reports.swap(focusReports_);
  }
  for (const bool focus : reports) {
    hasFocus_ = focus;
    scenes_.ForEachScene([focus](Scene& s) { s.ApplicationFocus(focus); });
  }
}

void Engine::FixedStep() {
  time_.SetInFixedStep(true);
  scenes_.ForEachScene([](Scene& s) { s.RunPendingStarts(); });
  scenes_.ForEachScene([](Scene& s) { s.FixedUpdate(); });
  if (physics_) {
    physics_->Simulate();
    physics_->ReportContacts();
  }
  time_.SetInFixedStep(false);
}

// What the services' threads posted arrives first, then the device's events,
// then the input system applies everything queued for this frame.
void Engine::InputPhase() {
  if (services_) services_->Tick(time_.unscaledTime());
  RunHooks(hooks_.input);
  input_->RunInputPhase();
}

void Engine::SchedulerPhase() {
  invoker_.Update();
  tasks_.Update(time_);
  routines_.Update(time_);
  tweens_.Update(time_.deltaTime(), time_.unscaledDeltaTime());
}

void Engine::AudioPhase() {
  if (auto mixer = audioOutput_.lock()) mixer->Commit(AudioSnapshot::Take(*this));
}

bool Engine::StepFrames(int frames) {
  // Stops at the first failed load; the remaining frames are not run.
  for (int i = 0; i < frames; ++i)
    if (!Step()) return false;
  return true;
}

}  // namespace engine
