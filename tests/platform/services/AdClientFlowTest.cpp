// The ads network and the dispatcher as the game's ad client uses them: one
// rewarded ad kept loaded, the network's events moved to the main thread, the
// closing reported 0.4 s of game time later and followed by a fresh request.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/services/IAdClient.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskWait.h"
#include "ServicesFixture.h"

namespace {

using namespace services_test;
using Results = std::vector<std::string>;

class GameStyleAdClient;
engine::Task ReportClosed(Component& owner, GameStyleAdClient& client);

class GameStyleAdClient final : public IAdClient {
 public:
  GameStyleAdClient(Component& owner, PlatformServices& services)
      : owner_(owner), ads_(services.ads()), dispatcher_(services.dispatcher()) {}

  void Initialized() override {
    ads_.SetAppPauseOnBackground(true);
    ads_.SetRequestConfiguration({ChildDirectedTag::No, {"test-device"}});
    ads_.Initialize([this] { Dispatch([this] { RequestAndLoadRewardedAd(); }); });
  }
  bool IsRewardVideoLoaded() override {
    if (HasLoadedAd()) return true;
    RequestAndLoadRewardedAd();
    return false;
  }
  void ShowRewardVideo(std::function<void(bool)> actionFinishAd) override {
    callback_ = std::move(actionFinishAd);
    if (ad_) ad_->Show();
  }

  bool HasLoadedAd() const { return ad_ && ad_->IsLoaded(); }
  std::atomic<bool> handlerRanOnMainThread{false};

 private:
  friend engine::Task ReportClosed(Component& owner, GameStyleAdClient& client);

  void RequestAndLoadRewardedAd() {
    ad_ = ads_.CreateRewardedAd("twinroll-rewarded-video");
    ad_->Subscribe({.onUserEarnedReward = [this](const AdReward&) { Dispatch([this] { Report(true); }); },
                    .onAdClosed = [this] { Dispatch([this] { ReportClosed(owner_, *this); }); }});
    ad_->Load({{"game"}});
  }
  // Called on the network's thread.
  void Dispatch(std::function<void()> action) {
    if (dispatcher_.IsMainThread()) handlerRanOnMainThread = true;
    dispatcher_.Post(std::move(action));
  }
  void Report(bool result) {
    if (callback_) callback_(result);
  }

  Component& owner_;
  IAdNetwork& ads_;
  MainThreadDispatcher& dispatcher_;
  std::unique_ptr<IRewardedAd> ad_;
  std::function<void(bool)> callback_;
};

engine::Task ReportClosed(Component& owner, GameStyleAdClient& client) {
  (void)owner;  // the task ends with it, and the client with it
  co_await engine::WaitSeconds(0.4);
  client.Report(false);
  client.RequestAndLoadRewardedAd();
}

// Owns the client, as the game's ad manager does, and is the owner of its tasks.
class AdHost final : public Component {
  TR_COMPONENT(AdHost)

 public:
  std::unique_ptr<GameStyleAdClient> client;
};

class Game {
 public:
  explicit Game(HarnessOptions options = {}) : harness(options) {
    host.client = std::make_unique<GameStyleAdClient>(host, harness.services());
  }

  GameStyleAdClient& client() { return *host.client; }
  int frame() { return static_cast<int>(harness.frame()); }
  LocalAdNetwork& ads() { return harness.ads(); }
  void Steps(int frames) { harness.Steps(frames); }

  // Initialised, with the first ad loaded.
  void Ready() {
    client().Initialized();
    const LocalAdNetwork::Timings& t = ads().timings();
    Steps(Frames(t.initialize + t.fill));
    ASSERT_TRUE(client().IsRewardVideoLoaded());
  }
  // Shows the ad; results are noted as "true@N" with N counted from the show.
  void Show() {
    shownAt = frame();
    client().ShowRewardVideo([this](bool r) { results.push_back((r ? "true@" : "false@") + std::to_string(frame() - shownAt)); });
  }
  // Steps until the ad has reported both results (or a limit passes).
  void WatchToTheEnd() {
    for (int i = 0; i < 1000 && results.size() < 2; ++i) Steps(1);
  }

  ServicesHarness harness;
  AdHost& host = harness.engine.scenes().activeScene().CreateGameObject("ads").AddComponent<AdHost>();
  Results results;
  int shownAt = 0;
};

int RewardFrames(const LocalAdNetwork::Timings& t) { return Frames(t.video); }
int CloseFrames(const LocalAdNetwork::Timings& t) { return Frames(t.video + t.endCard); }
constexpr int kCloseDelayFrames = 24;  // 0.4 s of game time

TEST(AdClientFlowTest, WatchingToTheEndReportsTrueThenFalse400msOfGameTimeAfterTheCloseAndLoadsAgain) {
  Game game;
  game.Ready();
  const int loads = game.ads().loadsStarted();
  game.Show();
  game.WatchToTheEnd();
  const LocalAdNetwork::Timings& t = game.ads().timings();
  EXPECT_EQ(game.results, (Results{"true@" + std::to_string(RewardFrames(t)),
                                   "false@" + std::to_string(CloseFrames(t) + kCloseDelayFrames)}));
  EXPECT_EQ(game.ads().loadsStarted(), loads + 1) << "a fresh request follows the false";
  game.Steps(Frames(t.fill));
  EXPECT_TRUE(game.client().HasLoadedAd());
}

TEST(AdClientFlowTest, ClosingEarlyReportsOnlyFalse) {
  Game game;
  game.Ready();
  game.Show();
  game.Steps(60);
  game.ads().ClosePlayback();  // what the overlay's close button does
  game.Steps(200);
  // Raised at the close, delivered at the next frame, reported 0.4 s later.
  EXPECT_EQ(game.results, Results{"false@" + std::to_string(60 + 1 + kCloseDelayFrames)});
}

TEST(AdClientFlowTest, APausedGameHoldsTheFalseAndTheNextRequestUntilItResumes) {
  Game game;
  game.Ready();
  game.Show();
  game.Steps(60);
  game.ads().ClosePlayback();
  game.Steps(1);  // the close arrives; its 0.4 s wait begins
  game.harness.engine.time().SetTimeScale(0.0f);
  const int loads = game.ads().loadsStarted();
  game.Steps(200);
  EXPECT_TRUE(game.results.empty());
  EXPECT_EQ(game.ads().loadsStarted(), loads);

  game.harness.engine.time().SetTimeScale(1.0f);
  game.Steps(kCloseDelayFrames);
  EXPECT_EQ(game.results, Results{"false@" + std::to_string(61 + 200 + kCloseDelayFrames)});
  EXPECT_EQ(game.ads().loadsStarted(), loads + 1);
}

TEST(AdClientFlowTest, EachNotLoadedCheckRestartsTheLoadAndOnlyTheLastRequestLoads) {
  Game game;
  const LocalAdNetwork::Timings& t = game.ads().timings();
  EXPECT_FALSE(game.client().IsRewardVideoLoaded()) << "before the network is ready";
  game.client().Initialized();
  game.Steps(Frames(t.initialize));  // initialised: the client requests again
  game.Steps(Frames(t.fill) / 2);
  EXPECT_FALSE(game.client().IsRewardVideoLoaded());
  EXPECT_EQ(game.ads().loadsStarted(), 3);

  game.Steps(Frames(t.fill) - 1);
  EXPECT_FALSE(game.client().HasLoadedAd()) << "the replaced requests never load";
  game.Steps(1);
  EXPECT_TRUE(game.client().HasLoadedAd());
}

TEST(AdClientFlowTest, OnTheNetworksOwnThreadTheResultsArriveOnTheSameFrames) {
  Game manual;
  manual.Ready();
  manual.Show();
  manual.WatchToTheEnd();
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Game threaded(HarnessOptions{.threaded = true});
    threaded.Ready();
    threaded.Show();
    threaded.WatchToTheEnd();
    EXPECT_EQ(threaded.results, manual.results);
    EXPECT_FALSE(threaded.client().handlerRanOnMainThread);
  }
}

}  // namespace
