#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdRequest.h"
#include "platform/services/IAdClient.h"
#include "platform/services/IRewardedAd.h"
#include "platform/tasks/Task.h"

namespace engine {
class Component;
class IAdNetwork;
class MainThreadDispatcher;
}  // namespace engine

// The game's client of the ads network: initialises it, keeps one rewarded ad
// loaded (the unit of Config::REWARDED_AD_UNIT_ID at each request), shows it,
// and moves the network's events to the main thread: true when the reward is
// earned, false 0.4 s of game time after the ad closed, then a fresh request.
class AdNetworkClient final : public engine::IAdClient {
 public:
  // What every request carries; fixed by the build.
  struct BuildSettings {
    std::vector<std::string> testDeviceIds{"twinroll-test-device"};
    std::string keyword = "game";
  };

  // Game time from the close to the false result and the next request.
  static constexpr double kClosedReportDelay = 0.4;

  // owner: the component that holds this client; the waits after a close are
  // its tasks and end with it. ads and dispatcher outlive the owner's scene.
  AdNetworkClient(engine::Component& owner, engine::IAdNetwork& ads, engine::MainThreadDispatcher& dispatcher,
                  BuildSettings settings);
  AdNetworkClient(engine::Component& owner, engine::IAdNetwork& ads, engine::MainThreadDispatcher& dispatcher);
  ~AdNetworkClient() override;
  AdNetworkClient(const AdNetworkClient&) = delete;
  AdNetworkClient& operator=(const AdNetworkClient&) = delete;

  void Initialized() override;
  bool IsRewardVideoLoaded() override;
  void ShowRewardVideo(std::function<void(bool)> actionFinishAd) override;

 private:
  using Step = void (AdNetworkClient::*)();

  void RequestAndLoadRewardedAd();
  engine::AdRequest CreateAdRequest() const;
  void HandleInitCompleteAction();
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward();
  // Any thread: runs the step on the main thread, if this client is still there.
  std::function<void()> OnMainThread(Step step);
  void Report(bool result);
  static engine::Task ReportClosed(engine::Component& owner, AdNetworkClient& client,
                                   std::weak_ptr<const bool> alive);

  engine::Component& _owner;
  engine::IAdNetwork& _ads;
  engine::MainThreadDispatcher& _dispatcher;
  const BuildSettings _settings;
  const std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);  // held weakly by posted steps
  std::function<void(bool)> _adCalllback;
  // Last, so it goes first: its destructor waits out a handler still running.
  std::unique_ptr<engine::IRewardedAd> _rewardedAd;
};
