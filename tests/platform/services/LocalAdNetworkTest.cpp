/*
 * Checks the local ad network's loading, showing, closing and start-up against a clock that the
 * tests move by hand. State changes when the network is advanced or called, while the matching
 * events are queued on a worker and reach the handlers only when that worker runs. Most tests use
 * a manual worker, so they can look between those two moments; the last one uses a real thread.
 * Handlers write to a log whose exact order is then compared.
 */
#include "platform/services/LocalAdNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ManualWorker.h"
#include "platform/services/WorkerThread.h"

namespace {

using namespace engine;
using Log = std::vector<std::string>;

std::string CodeName(AdErrorCode code) {
  switch (code) {
    case AdErrorCode::NoFill: return "NoFill";
    case AdErrorCode::NetworkError: return "NetworkError";
    case AdErrorCode::InvalidRequest: return "InvalidRequest";
    case AdErrorCode::NotReady: return "NotReady";
    case AdErrorCode::AlreadyShowing: return "AlreadyShowing";
  }
  // Reached only by a value outside the listed ones. Leaving out a default case lets the compiler
  // warn when a new code is not handled.
  return "?";
}

// Handlers that note each event as "event" or "event:error" (prefixed with a name when given).
RewardedAdEvents Recording(Log& log, const std::string& name = {}) {
  // The handlers copy the prefix, since name may be a temporary, but refer to the log, which must
  // therefore outlive them.
  const std::string p = name.empty() ? "" : name + " ";
  return {
      .onAdLoaded = [&log, p] { log.push_back(p + "loaded"); },
      .onAdFailedToLoad = [&log, p](const AdError& e) { log.push_back(p + "failedToLoad:" + CodeName(e.code)); },
      .onAdOpened = [&log, p] { log.push_back(p + "opened"); },
      .onAdFailedToShow = [&log, p](const AdError& e) { log.push_back(p + "failedToShow:" + CodeName(e.code)); },
      .onUserEarnedReward = [&log, p](const AdReward&) { log.push_back(p + "reward"); },
      .onAdClosed = [&log, p] { log.push_back(p + "closed"); },
  };
}

// A network on a manual worker: events reach the log only when the test runs the worker.
class LocalAdNetworkTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  // Can be called again within a test to start over with another mode; the clock restarts with the
  // new network. The raw pointer is taken before the move because the network then owns the
  // worker.
  void Make(AdNetworkMode mode) {
    auto manual = std::make_unique<ManualWorker>();
    worker = manual.get();
    network = std::make_unique<LocalAdNetwork>(mode, std::move(manual));
    now = 0.0;
  }
  std::unique_ptr<IRewardedAd> Ad(const std::string& name = {}, const std::string& unit = "unit-1") {
    auto ad = network->CreateRewardedAd(unit);
    ad->Subscribe(Recording(log, name));
    return ad;
  }
  // Moves the clock on by seconds and lets the worker raise what is due.
  void After(double seconds) {
    now += seconds;
    network->Advance(now);
    worker->RunPending();
  }
  // An unnamed ad, loaded; the log is cleared.
  std::unique_ptr<IRewardedAd> LoadedAd() {
    // Works only in a mode that fills within the normal delay. It moves the shared clock, so other
    // ads make progress too, and clearing the log drops their events as well.
    auto ad = Ad();
    ad->Load({});
    After(timings().fill);
    log.clear();
    return ad;
  }
  const LocalAdNetwork::Timings& timings() const { return network->timings(); }

  // Declared before the network so that it is destroyed after it, as handlers write here.
  Log log;
  double now = 0.0;
  ManualWorker* worker = nullptr;  // non-owning: the network owns it
  std::unique_ptr<LocalAdNetwork> network;
};

struct LoadCase {
  const char* name;
  AdNetworkMode mode;
  double seconds;
  const char* outcome;
  bool loaded;
};

TEST_F(LocalAdNetworkTest, EachModeEndsALoadAfterItsDelayWithItsOutcome) {
  // A default set of timings, because the table is built before any network exists.
  const LocalAdNetwork::Timings t;
  const LoadCase cases[] = {
      {"fill", AdNetworkMode::Fill, t.fill, "loaded", true},
      {"slow", AdNetworkMode::SlowFill, t.slowFill, "loaded", true},
      {"no fill", AdNetworkMode::NoFill, t.noFill, "failedToLoad:NoFill", false},
      {"offline", AdNetworkMode::Offline, t.noFill, "failedToLoad:NetworkError", false},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Make(c.mode);
    After(2.0);  // loads start on the network's clock, not at 0
    auto ad = Ad();
    ad->Load({{"keyword"}});
    // Stops one frame short, so the pair of checks pins the end of the load to a single frame:
    // nothing before it, the outcome on it.
    After(c.seconds - kFrame);
    EXPECT_TRUE(log.empty()) << "a frame early";
    EXPECT_FALSE(ad->IsLoaded());
    After(kFrame);
    EXPECT_EQ(log, Log{c.outcome});
    EXPECT_EQ(ad->IsLoaded(), c.loaded);
    EXPECT_EQ(network->lastRequest().keywords, std::vector<std::string>{"keyword"});
  }
}

TEST_F(LocalAdNetworkTest, EventsAreRaisedOnTheWorkerNeverInsideTheCallsOfTheMainThread) {
  Make(AdNetworkMode::Fill);
  auto ad = Ad();
  ad->Load({});
  // Advances without After, which would also run the worker and hide the gap between state and
  // event.
  network->Advance(timings().fill);
  EXPECT_TRUE(ad->IsLoaded()) << "the state is the main thread's at once";
  EXPECT_TRUE(log.empty());
  ad->Show();
  EXPECT_TRUE(log.empty());
  // One event for the finished load and one for the opening, delivered later in that order.
  EXPECT_EQ(worker->pendingCount(), 2u);
  worker->RunPending();
  EXPECT_EQ(log, (Log{"loaded", "opened"}));
}

TEST_F(LocalAdNetworkTest, WatchingToTheEndEarnsTheRewardThenClosesAfterTheEndCard) {
  Make(AdNetworkMode::Fill);
  auto ad = LoadedAd();
  ad->Show();
  After(timings().video - kFrame);
  EXPECT_EQ(log, Log{"opened"});
  ASSERT_TRUE(network->playback());
  // Only 1/60 s of video remains, so the seconds shown are rounded up and do not reach 0 while it
  // still plays.
  EXPECT_EQ(network->playback()->SecondsLeft(), 1);
  EXPECT_FALSE(ad->IsLoaded()) << "an ad shows once";

  After(kFrame);
  EXPECT_EQ(log, (Log{"opened", "reward"}));
  EXPECT_TRUE(network->playback()->rewardEarned);
  After(timings().endCard - kFrame);
  EXPECT_EQ(log.size(), 2u);
  After(kFrame);
  EXPECT_EQ(log, (Log{"opened", "reward", "closed"}));
  EXPECT_FALSE(network->playback());

  // The ad was used up by its first showing, so without a new load this fails like an ad that
  // never loaded.
  ad->Show();
  worker->RunPending();
  EXPECT_EQ(log.back(), "failedToShow:NotReady");
}

TEST_F(LocalAdNetworkTest, ClosingDuringTheVideoEarnsNothingAndClosingOnTheEndCardKeepsTheReward) {
  Make(AdNetworkMode::Fill);
  auto early = LoadedAd();
  early->Show();
  After(timings().video * 0.5);
  network->ClosePlayback();
  // Runs well past the point where the video would have ended, to show that a reward cannot arrive
  // after an early close.
  After(timings().video * 3);
  EXPECT_EQ(log, (Log{"opened", "closed"}));

  auto late = LoadedAd();
  late->Show();
  // One frame into the end card: the reward is already earned, and closing by hand adds only the
  // closing event.
  After(timings().video + kFrame);
  network->ClosePlayback();
  worker->RunPending();
  EXPECT_EQ(log, (Log{"opened", "reward", "closed"}));
}

TEST_F(LocalAdNetworkTest, ShowFailsWhenTheAdIsNotLoadedOrAnotherCoversTheScreen) {
  Make(AdNetworkMode::Fill);
  auto first = LoadedAd();
  auto loading = Ad("loading");
  loading->Load({});
  // Fails at once but does not cancel the load, which is why "loading loaded" still follows in the
  // log.
  loading->Show();
  auto second = Ad("second");
  second->Load({});
  After(timings().fill);
  // The first ad takes the screen, so the second fails although it is loaded. The error tells this
  // apart from not being ready.
  first->Show();
  second->Show();
  worker->RunPending();
  EXPECT_EQ(log, (Log{"loading failedToShow:NotReady", "loading loaded", "second loaded", "opened",
                      "second failedToShow:AlreadyShowing"}));
}

TEST_F(LocalAdNetworkTest, ADroppedAdRaisesNothingMoreEvenWhatWasAlreadyOnTheWorker) {
  Make(AdNetworkMode::Fill);
  auto raised = Ad("raised");
  raised->Load({});
  now = timings().fill;
  network->Advance(now);  // the load ends; its event waits on the worker
  auto loading = Ad("loading");
  loading->Load({});
  // Two stages are dropped here: one ad whose event is already queued, and one still loading.
  // Neither may reach its handlers.
  raised.reset();
  loading.reset();
  After(timings().fill * 5);
  EXPECT_TRUE(log.empty());

  auto playing = LoadedAd();
  playing->Show();
  worker->RunPending();
  playing.reset();
  EXPECT_FALSE(network->playback()) << "a dropped ad leaves the screen";
  // Long enough for the reward to have come due had the video gone on playing. Dropping the ad
  // raises no closing event either.
  After(timings().video * 2);
  EXPECT_EQ(log, Log{"opened"});
}

TEST_F(LocalAdNetworkTest, AnAdWithoutUnitIdentifierFailsAtOnce) {
  Make(AdNetworkMode::Fill);
  auto ad = Ad({}, "");
  ad->Load({});
  // The clock has not moved since the load began, so the failure is queued by Load itself rather
  // than after a delay.
  worker->RunPending();
  EXPECT_EQ(log, Log{"failedToLoad:InvalidRequest"});
}

TEST_F(LocalAdNetworkTest, InitialisationCompletesOnTheWorkerAfterItsDelayAndAtOnceOnceReady) {
  Make(AdNetworkMode::Offline);
  network->SetAppPauseOnBackground(true);
  network->SetRequestConfiguration({ChildDirectedTag::No, {"device-a"}});
  network->Initialize([this] { log.push_back("ready 1"); });
  // A second call while the first is pending is not lost: both callbacks run, in the order given,
  // once the delay is over.
  network->Initialize([this] { log.push_back("ready 2"); });
  After(timings().initialize - kFrame);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(network->initialized());
  After(kFrame);
  EXPECT_EQ(log, (Log{"ready 1", "ready 2"})) << "offline or not, the network itself starts";
  network->Initialize([this] { log.push_back("ready 3"); });
  // The worker is run without advancing the clock, which shows that a network already started
  // answers without the delay.
  worker->RunPending();
  EXPECT_EQ(log.back(), "ready 3");

  EXPECT_TRUE(network->appPausesOnBackground());
  EXPECT_EQ(network->requestConfiguration().tagForChildDirectedTreatment, ChildDirectedTag::No);
  EXPECT_EQ(network->requestConfiguration().testDeviceIds, std::vector<std::string>{"device-a"});
}

TEST(LocalAdNetworkThreadTest, HandlersRunOnTheNetworksThreadAndFlushWaitsForThem) {
  LocalAdNetwork network(AdNetworkMode::Fill, std::make_unique<WorkerThread>("test-ads"));
  std::mutex mutex;
  std::vector<std::thread::id> threads;
  Log log;
  const auto note = [&](const char* what) {
    // Handlers run on the worker's thread while the test goes on in its own, so both vectors are
    // guarded.
    std::lock_guard lock(mutex);
    log.push_back(what);
    threads.push_back(std::this_thread::get_id());
  };
  auto ad = network.CreateRewardedAd("unit-1");
  ad->Subscribe({.onAdLoaded = [&] { note("loaded"); },
                 .onAdOpened = [&] { note("opened"); },
                 .onUserEarnedReward = [&](const AdReward&) { note("reward"); },
                 .onAdClosed = [&] { note("closed"); }});
  ad->Load({});
  network.Advance(network.timings().fill);
  ad->Show();
  // Advance takes the time on the clock, not a step, so the moment of the load is added to the
  // length of the video.
  network.Advance(network.timings().fill + network.timings().video);
  network.ClosePlayback();
  // Without this wait the checks could run before the worker has delivered the last events.
  network.Flush();

  std::lock_guard lock(mutex);
  EXPECT_EQ(log, (Log{"loaded", "opened", "reward", "closed"}));
  for (const std::thread::id id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

}  // namespace
