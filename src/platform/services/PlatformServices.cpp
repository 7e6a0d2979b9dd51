/*
 * Builds the platform services of a run, taking the replacements handed in and choosing defaults
 * for the rest. CreatePlatformServices turns settings into options, Install gives the engine a
 * single instance, and each Tick then moves the services on. Reviews, remote configuration and
 * messaging share one dispatcher, whose queue Tick runs on the main thread. Teardown ends the ads
 * and the fetches before it closes that queue.
 */
#include "platform/services/PlatformServices.h"

#include "platform/app/Engine.h"
#include "platform/services/AdOverlayView.h"
#include "platform/services/HttpRemoteConfig.h"
#include "platform/services/LocalMessaging.h"
#include "platform/services/SystemClock.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/LocalReviewClient.h"
#include "platform/services/LocalReviewService.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/ReviewSheetView.h"
#include "platform/services/ServiceBackends.h"

namespace engine {
namespace {

// Settings were checked by FromSettings; options made in code fall back to the defaults.
StoreListing ListingOf(const PlatformServicesOptions& options) {
  // The listing falls back as a whole: one bad field drops the other too, and the error text is
  // discarded.
  std::string error;
  return StoreListing::Make(options.storeHost, options.packageId, error).value_or(StoreListing::Default());
}

}  // namespace

// Members are built in declaration order, and this list relies on it: clock_ may refer to the
// SystemClock made just before it, and later services take the dispatcher made first. A clock
// passed in is used in place, and no SystemClock is made.
PlatformServices::PlatformServices(PlatformServicesOptions options)
    : dispatcher_(std::make_shared<MainThreadDispatcher>()),
      systemClock_(options.clock ? nullptr : std::make_unique<SystemClock>()),
      clock_(options.clock ? *options.clock : *systemClock_),
      reachability_(options.reachability ? std::move(options.reachability) : ServiceBackends::Reachability(options.offline)),
      urlOpener_(options.urlOpener ? std::move(options.urlOpener)
                                   : ServiceBackends::UrlOpener(options.offline || options.headless)),
      storeListing_(ListingOf(options)),
      review_(std::make_shared<LocalReviewService>(*reachability_, *dispatcher_,
                                                   LocalReviewService::Options{.showSheet = !options.headless})),
      ads_(std::make_shared<LocalAdNetwork>(
          options.EffectiveAdMode(),
          options.adWorker ? std::move(options.adWorker) : ServiceBackends::AdWorker(),
          options.adTimings)),
      remoteConfig_(std::make_unique<HttpRemoteConfig>(
          HttpRemoteConfig::Options{options.remoteConfigUrl, options.offline, options.remoteConfigLimits},
          options.httpClients ? std::move(options.httpClients) : ServiceBackends::HttpClients(), dispatcher_, clock_)),
      messaging_(std::make_unique<LocalMessaging>(options.dataDir, dispatcher_)),
      waitForFetches_(options.headless),
      notifications_(std::make_unique<LocalNotificationService>(
          options.notificationFile, options.notificationPresenter ? std::move(options.notificationPresenter)
                                                                  : ServiceBackends::Presenter(options.headless))) {}

PlatformServices::~PlatformServices() {
  ads_.reset();  // joins the ads thread, whose handlers post here
  remoteConfig_.reset();  // cancels a fetch in flight
  // Last, so whatever the two services above posted while ending is dropped unrun.
  dispatcher_->Close();
}

PlatformServices& PlatformServices::Install(Engine& engine, PlatformServicesOptions options) {
  if (PlatformServices* installed = Of(engine)) return *installed;
  // Read now, because the next statement moves the options away.
  const bool headless = options.headless;
  engine.InstallServices(std::unique_ptr<PlatformServices>(new PlatformServices(std::move(options))));
  PlatformServices& result = *Of(engine);
  if (!headless) result.CreateOverlays(engine);
  return result;
}

// The cast is unchecked: the engine's backend must be a PlatformServices. Null stays null.
PlatformServices* PlatformServices::Of(Engine& engine) { return static_cast<PlatformServices*>(engine.servicesBackend()); }

IAdNetwork& PlatformServices::ads() { return *ads_; }
IRemoteConfig& PlatformServices::remoteConfig() { return *remoteConfig_; }
IMessaging& PlatformServices::messaging() { return *messaging_; }

void PlatformServices::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // Posted rather than called, so done never runs inside this call; asked for from a dispatched
  // action, it answers on the next Tick.
  dispatcher_->Post([done = std::move(done)] {
    if (done) done(DependencyStatus::Available);
  });
}

std::unique_ptr<IReviewClient> PlatformServices::CreateReviewClient() {
  return std::make_unique<LocalReviewClient>(review_);
}

void PlatformServices::Tick(double now) {
  ads_->Advance(now);
  ads_->Flush();
  messaging_->Poll(now);
  if (waitForFetches_) remoteConfig_->WaitForFetch();
  // After the steps that may post, so their results arrive in this frame, and before the
  // notifications, so one that an action schedules as already due is delivered in this same Tick.
  dispatcher_->RunPending();
  // The wall clock is read (a time-zone lookup) only when something waits for it.
  if (!notifications_->Pending().empty()) notifications_->Deliver(clock_.Now());
  notifications_->Tick(now);  // the schedule file, written behind the frame
}

void PlatformServices::CreateOverlays(Engine& engine) {
  SceneManager& scenes = engine.scenes();
  GameObject& ad = scenes.persistentScene().CreateGameObject("AdOverlay");
  ad.AddComponent<AdOverlayView>(ads_);
  GameObject& review = scenes.persistentScene().CreateGameObject("ReviewSheet");
  review.AddComponent<ReviewSheetView>(review_);
}

PlatformServices* CreatePlatformServices(const Settings& settings, Engine& engine, std::string& error) {
  std::optional<PlatformServicesOptions> options = PlatformServicesOptions::FromSettings(settings, error);
  // Bad settings return before Install, so the engine is left as it was.
  if (!options) return nullptr;
  return &PlatformServices::Install(engine, std::move(*options));
}

}  // namespace engine
