#include "services/AdNetworkClient.h"

#include "platform/object/Component.h"
#include "platform/services/IAdNetwork.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/tasks/TaskWait.h"
#include "player/Config.h"

AdNetworkClient::AdNetworkClient(engine::Component& owner, engine::IAdNetwork& ads,
                                 engine::MainThreadDispatcher& dispatcher, BuildSettings settings)
    : _owner(owner), _ads(ads), _dispatcher(dispatcher), _settings(std::move(settings)) {}

AdNetworkClient::AdNetworkClient(engine::Component& owner, engine::IAdNetwork& ads,
                                 engine::MainThreadDispatcher& dispatcher)
    : AdNetworkClient(owner, ads, dispatcher, BuildSettings{}) {}

AdNetworkClient::~AdNetworkClient() = default;

void AdNetworkClient::Initialized() {
  _ads.SetAppPauseOnBackground(true);
  _ads.SetRequestConfiguration({engine::ChildDirectedTag::No, _settings.testDeviceIds});
  _ads.Initialize(OnMainThread(&AdNetworkClient::HandleInitCompleteAction));
}

bool AdNetworkClient::IsRewardVideoLoaded() {
  if (_rewardedAd && _rewardedAd->IsLoaded()) return true;
  RequestAndLoadRewardedAd();  // even while one is loading: the newest request wins
  return false;
}

void AdNetworkClient::ShowRewardVideo(std::function<void(bool)> actionFinishAd) {
  _adCalllback = std::move(actionFinishAd);
  if (_rewardedAd) _rewardedAd->Show();
}

void AdNetworkClient::RequestAndLoadRewardedAd() {
  _rewardedAd.reset();  // its handlers are done before the new ad starts
  _rewardedAd = _ads.CreateRewardedAd(Config::REWARDED_AD_UNIT_ID);
  _rewardedAd->Subscribe({
      .onUserEarnedReward = [post = OnMainThread(&AdNetworkClient::HandleUserEarnedReward)](
                                const engine::AdReward&) { post(); },
      .onAdClosed = OnMainThread(&AdNetworkClient::HandleRewardedAdClosed),
  });
  _rewardedAd->Load(CreateAdRequest());
}

engine::AdRequest AdNetworkClient::CreateAdRequest() const { return {{_settings.keyword}}; }

void AdNetworkClient::HandleInitCompleteAction() { RequestAndLoadRewardedAd(); }

void AdNetworkClient::HandleUserEarnedReward() { Report(true); }

void AdNetworkClient::HandleRewardedAdClosed() { ReportClosed(_owner, *this, _alive); }

// The handlers run on the network's thread, maybe while this client is being
// destroyed: they capture only what stays valid and read no member.
std::function<void()> AdNetworkClient::OnMainThread(Step step) {
  return [&dispatcher = _dispatcher, alive = std::weak_ptr<const bool>(_alive), self = this, step] {
    dispatcher.Post([alive, self, step] {
      if (alive.lock()) (self->*step)();
    });
  };
}

void AdNetworkClient::Report(bool result) {
  if (_adCalllback) _adCalllback(result);
}

engine::Task AdNetworkClient::ReportClosed(engine::Component&, AdNetworkClient& client,
                                           std::weak_ptr<const bool> alive) {
  co_await engine::WaitSeconds(kClosedReportDelay);  // game time: held while the level is paused
  if (!alive.lock()) co_return;
  client.Report(false);
  if (alive.lock()) client.RequestAndLoadRewardedAd();  // the result may have ended the client's owner
}
