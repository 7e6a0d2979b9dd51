// The rewarded-ad gate with the scene's ad manager and its client on the local
// ads network: what the player sees, what analytics hear, when results arrive.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlatformHarness.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "player/Config.h"
#include "services/AdManager.h"
#include "services/AdNetworkClient.h"
#include "services/AnalyticsEvents.h"
#include "services/NetWorkHelper.h"
#include "services/RewardedAdNotices.h"
#include "support/RecordingAnalyticsSink.h"

namespace {

using namespace services_game_test;
using Lines = std::vector<std::string>;
using engine::AdNetworkMode;

const std::string kPlacement = "Rewarded_HeartInGame";
// At 60 frames per second, 0.4 * 60 = 24 frames.
constexpr int kClosedDelayFrames = 24;  // 0.4 s of game time

// One step of the ad gives three log lines. For kPlacement with "C" and "click" they are
// Rewarded_C, Rewarded_HeartInGame_C and Rewarded State="Rewarded_HeartInGame_click".
Lines Events(const std::string& location, const std::string& letter, const std::string& state) {
  return {"Rewarded_" + letter, location + "_" + letter, "Rewarded State=\"" + location + "_" + state + "\""};
}

Lines Joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A level (or menu) scene holding an AdManager. Analytics, notices and the
// caller's callbacks all land in one log, in the order they happen.
class RewardedAdGateTest : public ::testing::Test {
 protected:
  // The sink and the notice handlers are held in statics but point into this fixture, so they must
  // be let go before it is destroyed. Resetting Config also undoes the ad unit that one test
  // empties.
  void TearDown() override {
    AnalyticsEvents::Reset();
    RewardedAdNotices::Reset();
    Config::Reset();
  }

  // May be called again within a test, as the table of refused presses does. Each call replaces
  // the engine and connects the handlers again, but log and results keep their contents, so a
  // caller that compares the log after a second Open clears it first.
  void Open(PlatformSetup setup = {}, bool withManager = true) {
    game = std::make_unique<PlatformHarness>(std::move(setup));
    AnalyticsEvents::Use(log);
    RewardedAdNotices::ConnectMenu([this](const std::string& title, const std::string& text) {
      log.calls.push_back("menu notice " + title + " / " + text);
      return true;
    });
    RewardedAdNotices::ConnectGame([this](const std::string& text) {
      log.calls.push_back("level notice " + text);
      return true;
    });
    if (withManager) game->scene().CreateGameObject("Ads").AddComponent<AdManager>();
  }

  // Started, initialised and the first ad loaded.
  void OpenReady() {
    // The two frames beyond the initialise and fill times leave room for the manager to start and
    // for the load to be handed over. The check on loadsStarted() fixes the baseline of 1 that
    // later tests count from. A failed ASSERT here leaves only this helper, not the test that
    // called it.
    Open();
    const engine::LocalAdNetwork::Timings& t = game->ads().timings();
    game->Steps(Frames(t.initialize + t.fill) + 2);
    ASSERT_EQ(game->ads().loadsStarted(), 1);
  }

  // Presses a rewarded button of a level; results are noted with the frames since the press.
  void Press(bool inMenu = false) {
    // Results are timed from this frame, so "true@90" would mean a reward 90 frames after the
    // press. The number counts engine frames, including those stepped while game time is frozen.
    pressedAt = game->frame();
    // One press can call this twice, with true at the end of the video and false after the close,
    // which is why results is a list and not a flag.
    auto result = [this](bool r) {
      log.calls.push_back(std::string("adResult ") + (r ? "true" : "false"));
      results.push_back((r ? "true@" : "false@") + std::to_string(game->frame() - pressedAt));
    };
    auto noInternet = [this] { log.calls.emplace_back("notHaveInternet"); };
    auto notLoaded = [this] { log.calls.emplace_back("adNotLoad"); };
    if (inMenu)
      NetWorkHelper::ShowRewardedAdInMenu(kPlacement, noInternet, notLoaded, result);
    else
      NetWorkHelper::ShowRewardedAdInGame(kPlacement, noInternet, notLoaded, result);
  }

  // Stops at the second result, the false that follows the close. The cap of 1000 frames turns a
  // missing result into a failed comparison instead of an endless loop.
  void WatchToTheEnd() {
    for (int i = 0; i < 1000 && results.size() < 2; ++i) game->Steps(1);
  }

  RecordingAnalyticsSink log;
  std::unique_ptr<PlatformHarness> game;
  Lines results;
  int pressedAt = 0;
};

// Compares the whole log, so order matters as much as content: the caller gets its true before the
// finish events go out, and the false comes last.
TEST_F(RewardedAdGateTest, AWatchedAdReportsClickStartTrueFinishThenFalse) {
  OpenReady();
  Press();
  WatchToTheEnd();
  EXPECT_EQ(log.calls, Joined({Events(kPlacement, "C", "click"), Events(kPlacement, "S", "start"),
                               {"adResult true"}, Events(kPlacement, "F", "finish"), {"adResult false"}}));
}

// Nobody presses close here; the playback ends by itself once the video and its end card have run.
// The test stops one frame short of the delay, 23 frames after the close, to show that the false
// has not come yet, and the next single step must bring both the false and the second load.
TEST_F(RewardedAdGateTest, TrueAtTheVideosEndFalse400msOfGameTimeAfterTheCloseThenAFreshAd) {
  OpenReady();
  const engine::LocalAdNetwork::Timings& t = game->ads().timings();
  Press();
  const int closedAt = Frames(t.video + t.endCard);
  game->Steps(closedAt + kClosedDelayFrames - 1);
  EXPECT_EQ(results, Lines{"true@" + std::to_string(Frames(t.video))});
  EXPECT_EQ(game->ads().loadsStarted(), 1) << "no request before the false";

  game->Steps(1);
  EXPECT_EQ(results, (Lines{"true@" + std::to_string(Frames(t.video)),
                            "false@" + std::to_string(closedAt + kClosedDelayFrames)}));
  EXPECT_EQ(game->ads().loadsStarted(), 2);

  // Once the fill time has passed the new ad is ready, and the load count stays at 2, so asking
  // whether it is loaded does not start another request.
  game->Steps(Frames(t.fill));
  ASSERT_TRUE(AdManager::Instance()->IsRewardVideoLoaded()) << "the fresh ad is ready for the next press";
  EXPECT_EQ(game->ads().loadsStarted(), 2);
}

// The close comes before the video's end, so there is no true. The wait for the false runs on
// scaled time, while the frame count runs on: 60 frames watched, 1 for the close to arrive, 200
// frozen and 24 of delay give false@285.
TEST_F(RewardedAdGateTest, ClosingEarlyGivesOnlyFalseAndItWaitsForGameTime) {
  OpenReady();
  Press();
  game->Steps(60);
  game->ads().ClosePlayback();  // the overlay's close button
  game->Steps(1);               // the close arrives; its 0.4 s wait begins
  game->engine.time().SetTimeScale(0.0f);
  game->Steps(200);
  EXPECT_TRUE(results.empty()) << "a paused level holds the false";
  EXPECT_EQ(game->ads().loadsStarted(), 1) << "and the next request";

  game->engine.time().SetTimeScale(1.0f);
  game->Steps(kClosedDelayFrames);
  EXPECT_EQ(results, Lines{"false@" + std::to_string(61 + 200 + kClosedDelayFrames)});
  EXPECT_EQ(game->ads().loadsStarted(), 2);
  EXPECT_EQ(log.calls, Joined({Events(kPlacement, "C", "click"), Events(kPlacement, "S", "start"),
                               {"adResult false"}}))
      << "no finish event without the reward";
}

// Each case is pressed twice, to show that a refusal leaves nothing behind that changes the next
// one. The expected log has the click events but no start events, then the caller's own callback,
// then the notice for the menu or the level. loadsPerPress is 1 where a manager is online without
// an ad, because the refused press also asks for a new one, and 0 when offline or without a
// manager.
TEST_F(RewardedAdGateTest, ARefusedPressShowsItsNoticeAndNeverReportsAResult) {
  const std::string noConnection = NetWorkHelper::kNoConnectionText;
  const std::string notAvailable = NetWorkHelper::kAdNotAvailableText;
  const struct {
    const char* name;
    AdNetworkMode mode;
    bool reachable;
    bool withManager;
    bool inMenu;
    Lines expected;  // after the click events
    int loadsPerPress;
  } cases[] = {
      {"offline, level", AdNetworkMode::Offline, false, true, false, {"notHaveInternet", "level notice " + noConnection}, 0},
      {"offline, menu", AdNetworkMode::Offline, false, true, true,
       {"notHaveInternet", "menu notice NO CONNECTION / " + noConnection}, 0},
      {"never filled, level", AdNetworkMode::NoFill, true, true, false, {"adNotLoad", "level notice " + notAvailable}, 1},
      {"never filled, menu", AdNetworkMode::NoFill, true, true, true,
       {"adNotLoad", "menu notice AD NOT AVAILABLE / " + notAvailable}, 1},
      {"still loading", AdNetworkMode::SlowFill, true, true, false, {"adNotLoad", "level notice " + notAvailable}, 1},
      {"no ad manager in the scene", AdNetworkMode::Fill, true, false, false,
       {"adNotLoad", "level notice " + notAvailable}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open({.adMode = c.mode}, c.withManager);
    // Set before the first step, so the manager already starts with the connection the case
    // describes.
    game->reachability->Set(c.reachable);
    const engine::LocalAdNetwork::Timings& t = game->ads().timings();
    game->Steps(Frames(t.initialize + t.noFill) + 2);  // the first load has failed, or is still going
    for (int press = 0; press < 2; ++press) {
      SCOPED_TRACE(press);
      // Drops what the previous press or case has logged, so the comparison below covers this
      // press alone.
      log.calls.clear();
      const int loads = game->ads().loadsStarted();
      Press(c.inMenu);
      EXPECT_EQ(log.calls, Joined({Events(kPlacement, "C", "click"), c.expected}));
      EXPECT_EQ(game->ads().loadsStarted(), loads + c.loadsPerPress);
    }
    // Lets a slow fill arrive after the refusals. An ad that turns up late must not be played or
    // reported for a press that was already turned down. The results list is shared by all cases
    // and has to stay empty throughout.
    game->Steps(Frames(t.slowFill));
    EXPECT_TRUE(results.empty());
  }
}

// The unit id is emptied before Open, so the very first request already carries it and fails. Once
// a real id is set, the test makes no further press and no restart; it only queries the manager
// and steps the engine, and the new id must still lead to a loaded ad.
TEST_F(RewardedAdGateTest, TheClientInitialisesTheNetworkAndRequestsTheConfiguredUnit) {
  Config::REWARDED_AD_UNIT_ID = "";  // a remote value takes effect at the next request
  Open();
  const engine::LocalAdNetwork& ads = game->ads();
  const engine::LocalAdNetwork::Timings& t = ads.timings();
  game->Steps(Frames(t.initialize + t.fill) + 2);
  EXPECT_TRUE(ads.initialized());
  EXPECT_TRUE(ads.appPausesOnBackground());
  EXPECT_EQ(ads.requestConfiguration().tagForChildDirectedTreatment, engine::ChildDirectedTag::No);
  EXPECT_EQ(ads.requestConfiguration().testDeviceIds, AdNetworkClient::BuildSettings{}.testDeviceIds);
  EXPECT_EQ(ads.lastRequest().keywords, Lines{AdNetworkClient::BuildSettings{}.keyword});
  EXPECT_FALSE(AdManager::Instance()->IsRewardVideoLoaded()) << "an empty unit never loads";

  Config::REWARDED_AD_UNIT_ID = "twinroll-rewarded-video";
  EXPECT_FALSE(AdManager::Instance()->IsRewardVideoLoaded());
  game->Steps(Frames(t.fill) + 2);
  EXPECT_TRUE(AdManager::Instance()->IsRewardVideoLoaded());
}

// Destroys the manager's object one second into the video, as a scene change would. The following
// 600 frames give a late callback time to show up. The playback must end with its manager, and
// Instance() must read null instead of pointing at a dead object.
TEST_F(RewardedAdGateTest, LeavingTheSceneDuringAnAdEndsItWithNoResult) {
  OpenReady();
  Press();
  game->Steps(60);
  engine::Destroy(AdManager::Instance()->gameObject());
  game->Steps(Frames(10.0));
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(game->ads().playback());
  EXPECT_EQ(AdManager::Instance(), nullptr);
}

}  // namespace
