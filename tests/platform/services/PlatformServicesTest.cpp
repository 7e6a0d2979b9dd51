/*
 * Follows the platform services from command-line settings to an installed set on an engine, and
 * on to the engine's end. Settings become options, which decide the ad mode, who opens addresses
 * and who answers reachability; installing attaches the services to one engine, where later
 * lookups find them. The remaining tests check when dispatched actions run within a frame, and
 * that tearing down the engine frees pending actions and ad handlers.
 */
#include "platform/services/PlatformServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "platform/app/Settings.h"
#include "platform/services/InterfaceReachability.h"
#include "platform/services/LogUrlOpener.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/sdl/SdlUrlOpener.h"

namespace {

using namespace services_test;

// Builds settings that need no window. Tests that do want the windowed choices switch headless off
// afterwards.
Settings Headless(std::string ads = {}, bool offline = false) {
  Settings s;
  s.headless = true;
  s.ads = std::move(ads);
  s.offline = offline;
  return s;
}

struct ModeCase {
  const char* ads;
  bool offline;
  AdNetworkMode mode;
};

TEST(PlatformServicesOptionsTest, TheAdsModeComesFromTheCommandLineAndOfflineOverridesIt) {
  // The last row is the override: an explicit "fill" together with the offline flag still gives
  // Offline.
  const ModeCase cases[] = {
      {"", false, AdNetworkMode::Fill},          {"fill", false, AdNetworkMode::Fill},
      {"no-fill", false, AdNetworkMode::NoFill}, {"slow", false, AdNetworkMode::SlowFill},
      {"offline", false, AdNetworkMode::Offline}, {"fill", true, AdNetworkMode::Offline},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(std::string(c.ads) + (c.offline ? " --offline" : ""));
    std::string error;
    const auto options = PlatformServicesOptions::FromSettings(Headless(c.ads, c.offline), error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->EffectiveAdMode(), c.mode);
  }
}

TEST(PlatformServicesOptionsTest, AnUnknownAdsModeIsOneLineNamingTheChoices) {
  std::string error;
  Engine engine;
  // A bad mode yields no services and a message instead. The lookup below confirms that nothing
  // was left half installed on the engine.
  EXPECT_FALSE(CreatePlatformServices(Headless("sometimes"), engine, error));
  EXPECT_EQ(error, "unknown ads mode 'sometimes' (expected fill, no-fill, slow or offline)");
  EXPECT_EQ(PlatformServices::Of(engine), nullptr);
}

// The last two fields hold expectations: whether addresses go to the SDL opener rather than the
// logging one, and whether reachability is read from the machine's network interfaces.
struct DefaultsCase {
  const char* name;
  bool headless;
  bool offline;
  bool opensForReal;
  bool readsInterfaces;
};

TEST(PlatformServicesTest, TheSettingsChooseWhoOpensAddressesAndWhoAnswersReachability) {
  // The two settings act separately. Headless changes only the opener, and offline changes only
  // reachability, so an offline window still opens addresses for real.
  const DefaultsCase cases[] = {
      {"window", false, false, true, true},
      {"headless", true, false, false, true},
      {"offline window", false, true, false, false},
  };
  for (const DefaultsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings = Headless({}, c.offline);
    settings.headless = c.headless;
    Engine engine;
    std::string error;
    PlatformServices* services = CreatePlatformServices(settings, engine, error);
    ASSERT_TRUE(services) << error;
    // Both types are tested, so an opener of some third kind would fail the case as well.
    EXPECT_EQ(dynamic_cast<sdl::SdlUrlOpener*>(&services->urlOpener()) != nullptr, c.opensForReal);
    EXPECT_EQ(dynamic_cast<LogUrlOpener*>(&services->urlOpener()) != nullptr, !c.opensForReal);
    EXPECT_EQ(dynamic_cast<const InterfaceReachability*>(&services->reachability()) != nullptr, c.readsInterfaces);
    // Checked only when offline, because otherwise the answer depends on the machine running the
    // test.
    if (c.offline) {
      EXPECT_FALSE(services->reachability().IsInternetReachable());
    }
    EXPECT_EQ(services->packageId(), "com.twinroll.game");
  }
}

TEST(PlatformServicesTest, InstalledOncePerEngineWithTheOverlaysOnlyWhenThereIsAWindow) {
  Engine headless;
  EXPECT_EQ(PlatformServices::Of(headless), nullptr);
  PlatformServices& first = PlatformServices::Install(headless, PlatformServicesOptions{.headless = true});
  // A second install returns the existing services instead of replacing them, so references taken
  // earlier stay good.
  EXPECT_EQ(&PlatformServices::Install(headless, PlatformServicesOptions{.headless = true}), &first);
  EXPECT_EQ(PlatformServices::Of(headless), &first);
  // A headless engine gets no overlay objects in its persistent scene.
  EXPECT_EQ(headless.scenes().persistentScene().objectCount(), 0u);

  ServicesHarness windowed(HarnessOptions{.windowed = true});
  // The overlays live in the persistent scene, which loading another scene leaves alone.
  const Scene& kept = windowed.engine.scenes().persistentScene();
  ASSERT_NE(kept.Find("AdOverlay"), nullptr);
  ASSERT_NE(kept.Find("ReviewSheet"), nullptr);
  windowed.engine.scenes().LoadSceneNow("");  // a scene change leaves them where they are
  EXPECT_NE(kept.Find("AdOverlay"), nullptr);
}

// Notes its Update with the frame, to order it against dispatched actions.
class UpdateNote final : public Component {
  TR_COMPONENT(UpdateNote)

 public:
  explicit UpdateNote(std::vector<std::string>& notes) : notes_(notes) {}

 protected:
  void Update() override { notes_.push_back("update@" + std::to_string(engine().time().frameCount())); }

 private:
  std::vector<std::string>& notes_;
};

TEST(PlatformServicesTest, WhatAnotherThreadPostsRunsInTheNextFrameBeforeItsUpdate) {
  // Declared before the harness so that it outlives the noting component, which keeps a reference
  // to it.
  std::vector<std::string> notes;
  ServicesHarness game;
  game.engine.scenes().activeScene().CreateGameObject("noter").AddComponent<UpdateNote>(notes);
  game.Steps(1);
  MainThreadDispatcher& dispatcher = game.services().dispatcher();
  // Joining the thread before the next step guarantees that the action is already waiting when
  // frame 2 begins. The action itself runs on the main thread, so the notes need no lock.
  std::thread poster([&] { dispatcher.Post([&] { notes.push_back("posted@" + std::to_string(game.frame())); }); });
  poster.join();
  game.Steps(1);
  // In frame 2 the posted action comes before the update, so a component sees its effects in that
  // same frame.
  EXPECT_EQ(notes, (std::vector<std::string>{"update@1", "posted@2", "update@2"}));
}

// Holds an ad mid-show whose handlers keep a capture alive.
class AdHolder final : public Component {
  TR_COMPONENT(AdHolder)

 public:
  // Owned by a component in the scene, so the ad goes away as part of the engine's teardown and
  // not before it.
  std::unique_ptr<IRewardedAd> ad;
};

TEST(PlatformServicesTest, TheEngineGoesCleanlyWithAnAdOnScreenAndItsThreadBusy) {
  auto capture = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = capture;
  {
    ServicesHarness game(HarnessOptions{.windowed = true, .threaded = true});
    AdHolder& holder = game.engine.scenes().activeScene().CreateGameObject("holder").AddComponent<AdHolder>();
    holder.ad = game.services().ads().CreateRewardedAd("unit-1");
    MainThreadDispatcher& dispatcher = game.services().dispatcher();
    // Each handler holds the capture and also posts an action holding it. Should closing fire
    // during teardown, that late action must be freed too.
    holder.ad->Subscribe({.onAdOpened = [capture, &dispatcher] { dispatcher.Post([capture] {}); },
                          .onAdClosed = [capture, &dispatcher] { dispatcher.Post([capture] {}); }});
    // From here on only handlers and queued actions keep the value alive.
    capture.reset();
    holder.ad->Load({});
    game.Steps(Frames(game.ads().timings().fill));
    holder.ad->Show();
    game.Steps(1);
    // The test means something only if the ad is still showing when the engine goes.
    ASSERT_TRUE(game.ads().playback());
    // The lock runs when the lambda is created, turning the weak pointer into a real share. No
    // step follows, so this action is still queued when the block ends.
    game.services().dispatcher().Post([capture = watch.lock()] {});  // left unrun at the end
  }
  EXPECT_TRUE(watch.expired()) << "every handler and pending action is freed with the engine";
}

}  // namespace
