/*
 * Builds one simulation and advances it a frame at a time. Step reads the clock once, runs the
 * fixed steps that are due, then input, updates, schedulers, rendering and deferred destroys, and
 * finally applies a requested scene load. Subsystems join through the hook lists, which RunHooks
 * tolerates growing while they run.
 */
#include "platform/app/Engine.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/data/SceneFiles.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : time_(std::move(options.realClock)),
      random_(options.seed),
      invoker_(time_),
      assets_(std::move(options.assetRoot)),
      scenes_(*this) {
  // Scenes registered in code win; every other name is read from assets/scenes/.
  data::InstallSceneFiles(scenes_, assets_);
  ClipLibrary::RegisterLoader(assets_);
  SkeletonLoader::RegisterLoader(assets_);
}

Engine::~Engine() = default;

void Engine::RunHooks(const std::vector<std::function<void()>>& hooks) {
  // By index and by copy: a hook may add hooks (a subsystem created on first use).
  for (size_t i = 0; i < hooks.size(); ++i) {
    const std::function<void()> hook = hooks[i];
    hook();
  }
}

bool Engine::Step() {
  time_.BeginFrame();

  const int fixedSteps = time_.FixedStepsDue();
  // May run zero or several times per frame. Pending starts run first each time, so an object
  // created in one step is started before the next FixedUpdate.
  for (int i = 0; i < fixedSteps; ++i) {
    time_.SetInFixedStep(true);
    scenes_.ForEachScene([](Scene& s) { s.RunPendingStarts(); });
    scenes_.ForEachScene([](Scene& s) { s.FixedUpdate(); });
    RunHooks(hooks_.afterFixedUpdate);
    time_.SetInFixedStep(false);
  }

  RunHooks(hooks_.input);
  scenes_.ForEachScene([](Scene& s) { s.RunPendingStarts(); });
  scenes_.ForEachScene([](Scene& s) { s.Update(); });

  invoker_.Update();
  tasks_.Update(time_);
  routines_.Update(time_);
  tweens_.Update(time_.deltaTime(), time_.unscaledDeltaTime());

  scenes_.ForEachScene([](Scene& s) { s.LateUpdate(); });
  RunHooks(hooks_.afterLateUpdate);
  RunHooks(hooks_.render);

  scenes_.ForEachScene([](Scene& s) { s.FlushDestroys(); });
  RunHooks(hooks_.endOfFrame);
  // Loading comes last, so destroys and end-of-frame hooks still see the old scene.
  return scenes_.ApplyPendingLoad();
}

bool Engine::StepFrames(int frames) {
  // Stops at the first failed load; the remaining frames are not run.
  for (int i = 0; i < frames; ++i)
    if (!Step()) return false;
  return true;
}

}  // namespace engine
