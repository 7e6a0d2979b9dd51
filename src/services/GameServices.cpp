#include "services/GameServices.h"

#include <memory>

#include "platform/app/Engine.h"
#include "platform/services/LocalAnalyticsSink.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/SystemClock.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveStore.h"
#include "player/UserDataController.h"
#include "services/AnalyticsEvents.h"

namespace {

// Member order matters: the clock is passed to the other two constructors, so it is built first
// and destroyed last.
struct Services {
  engine::SystemClock clock;
  engine::SaveStore saves;
  engine::LocalAnalyticsSink analytics;

  // An empty dir stays an empty path; joining the file name to it would give a relative path in
  // the working directory.
  explicit Services(const std::filesystem::path& dir)
      : saves(dir, clock),
        analytics(dir.empty() ? std::filesystem::path() : dir / engine::LocalAnalyticsSink::kFileName, clock) {}
};

std::unique_ptr<Services>& Installed() {
  static std::unique_ptr<Services> services;
  return services;
}

}  // namespace

void GameServices::Install(const std::filesystem::path& dataDirectory) {
  auto services = std::make_unique<Services>(dataDirectory);
  UserDataController::Use(services->saves, services->clock);
  AnalyticsEvents::Use(services->analytics);
  Installed() = std::move(services);  // the holders point at the new ones before the old ones go
}

void GameServices::Attach(engine::Engine& engine) {
  engine.hooks().endOfFrame.push_back([&engine, focused = engine.hasFocus()]() mutable {
    const bool focusLost = focused && !engine.hasFocus();
    focused = engine.hasFocus();
    engine::SaveStore* saves = Installed() ? &Installed()->saves : nullptr;
    engine::PreferenceStore& preferences = engine::PreferenceStore::Shared();
    const bool flush = focusLost || engine.scenes().loadPending();
    // Most frames save nothing: two flags read, no clock, no lock.
    if (!flush && (!saves || saves->idle()) && preferences.idle()) return;
    // Ticked before a flush too, so the pacing after it counts from now
    // rather than from the last busy frame.
    const double now = engine.time().realtimeSinceStartup();
    if (saves) saves->Tick(now);
    preferences.Tick(now);
    if (!flush) return;
    if (saves) saves->Flush();
    preferences.Flush();
    if (engine::PlatformServices* platform = engine::PlatformServices::Of(engine))
      platform->notifications().Flush();  // its own Tick paces it otherwise
  });
}

void GameServices::Close() {
  UserDataController::Reset();
  AnalyticsEvents::Reset();
  Installed().reset();  // the save store writes and joins its thread
  engine::PreferenceStore::Shared().WaitIdle();
}
