#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/app/Engine.h"
#include "platform/services/DependencyStatus.h"
#include "platform/services/PlatformServicesOptions.h"

namespace engine {

class Engine;
class HttpRemoteConfig;
class IAdNetwork;
class IMessaging;
class IRemoteConfig;
class LocalMessaging;
class SystemClock;
class IReviewClient;
class IClock;
class LocalAdNetwork;
class LocalNotificationService;
class LocalReviewService;
class MainThreadDispatcher;
struct Settings;

// The platform services of one run, owned by its Engine: the main-thread
// dispatcher, reachability, the ads network, URL opening, the in-app review
// service, the store listing, the remote configuration and messaging. Each
// frame, in the engine's input phase, the ads network moves on to the frame's
// unscaled time, its events reach the dispatcher, messaging looks at its inbox,
// a headless run waits for a remote configuration fetch in flight, and the
// dispatcher runs what is waiting, so everything a service reports arrives
// before that frame's Update.
//
// The engine keeps the services until it goes, after its scenes (so the
// components that hold ads are gone first); the ads network's thread is joined
// then, and a remote configuration fetch in flight is cancelled, never waited out.
class PlatformServices final : public ServicesPhase {
 public:
  ~PlatformServices() override;
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  // Builds the services and hands them to the engine. Once per engine: a later
  // call returns the first services unchanged.
  static PlatformServices& Install(Engine& engine, PlatformServicesOptions options);
  // The engine's services; null before Install.
  static PlatformServices* Of(Engine& engine);

  MainThreadDispatcher& dispatcher() { return *dispatcher_; }
  const IReachability& reachability() const { return *reachability_; }
  IAdNetwork& ads();
  LocalAdNetwork& localAds() { return *ads_; }
  IUrlOpener& urlOpener() { return *urlOpener_; }
  const StoreListing& storeListing() const { return storeListing_; }
  const std::string& packageId() const { return storeListing_.packageId(); }
  // A new review manager of the in-app review service.
  std::unique_ptr<IReviewClient> CreateReviewClient();
  LocalReviewService& localReview() { return *review_; }
  // The local notifications; what falls due is shown at the start of a frame.
  LocalNotificationService& notifications() { return *notifications_; }
  IRemoteConfig& remoteConfig();
  HttpRemoteConfig& httpRemoteConfig() { return *remoteConfig_; }
  IMessaging& messaging();
  LocalMessaging& localMessaging() { return *messaging_; }
  // The services platform's check of its libraries; done runs on the main
  // thread. The local platform has everything: always Available.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);

  // The services' part of a frame (the engine's input phase calls it): ads advance
  // to now, then what the services posted runs, what falls due is shown and a
  // change of the schedule is written behind the frame.
  void Tick(double now) override;

 private:
  explicit PlatformServices(PlatformServicesOptions options);
  void CreateOverlays(Engine& engine);

  // In this order, so each is destroyed before what it uses.
  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  std::unique_ptr<SystemClock> systemClock_;
  const IClock& clock_;
  std::unique_ptr<IReachability> reachability_;
  std::unique_ptr<IUrlOpener> urlOpener_;
  StoreListing storeListing_;
  std::shared_ptr<LocalReviewService> review_;
  std::shared_ptr<LocalAdNetwork> ads_;
  std::unique_ptr<HttpRemoteConfig> remoteConfig_;
  std::unique_ptr<LocalMessaging> messaging_;
  bool waitForFetches_ = false;  // headless: a fetch lands on a fixed frame
  std::unique_ptr<LocalNotificationService> notifications_;
};

// The Application's factory: the services the settings ask for, installed in
// the engine. Null, with one line in error, on bad settings (an unknown ads mode).
PlatformServices* CreatePlatformServices(const Settings& settings, Engine& engine, std::string& error);

}  // namespace engine
