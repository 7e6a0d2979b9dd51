// The remote configuration fetched with libcurl from a test server on
// 127.0.0.1: good answers, answers that must fail cleanly, the throttle, and
// a fetch in flight that must not hold up the end of a run.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/services/HttpRemoteConfig.h"
#include "platform/services/ManualClock.h"
#include "platform/services/ManualWorker.h"
#include "platform/services/PlatformServices.h"
#include "support/TestHttpServer.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using test_http::Answer;
using test_http::Json;
using Kind = RemoteConfigValue::Kind;

// The tests' clock starts here and moves on only when a test advances it, so fetch times and
// throttle ends can be compared exactly instead of within a tolerance.
const DateTime kStart = *DateTime::FromParts(2027, 1, 1, 12, 0, 0);

// A headless engine whose services fetch from the server's /config (or from
// url, when given). Headless, a frame waits for a fetch in flight, so each
// fetch ends within the frame after it starts.
struct Fetcher {
  // The server is used only to build the default address. It belongs to the test, which declares
  // it before the Fetcher so that it outlives the engine's fetches.
  explicit Fetcher(const test_http::TestHttpServer& server, std::optional<std::string> url = {},
                   HttpLimits limits = {}, bool offline = false) {
    PlatformServicesOptions options;
    options.headless = true;
    options.offline = offline;
    // A url that is given goes through as it is, usable or not. Only a missing one is replaced by
    // the server's own address.
    options.remoteConfigUrl = url ? *url : server.Url("/config");
    options.remoteConfigLimits = limits;
    options.clock = &clock;
    options.adWorker = std::make_unique<ManualWorker>();
    // The options are moved because they own the ad worker. The services live no longer than the
    // engine, so the pointer kept here dangles once the engine is reset.
    services = &PlatformServices::Install(*engine, std::move(options));
  }

  IRemoteConfig& remote() { return services->remoteConfig(); }
  const ConfigInfo& info() { return remote().Info(); }

  // The task's end, once the frames have run it.
  std::optional<FetchTaskState> Fetch() {
    // Stays empty if the callback has not run by the end of the frame, so a fetch that never ends
    // shows up as a mismatch in the caller. The callback writes to this local by reference and
    // therefore has to run before the return.
    std::optional<FetchTaskState> end;
    // With 0s a fetch made right after a good one still goes to the server, which the tests that
    // count requests or swap the answer between two fetches rely on.
    remote().FetchAsync(0s, [&end](FetchTaskState s) { end = s; });
    engine->StepFrames(1);
    return end;
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
  // checks still run and may fail as well.
  void FetchAndActivate() {
    ASSERT_EQ(Fetch(), FetchTaskState::Completed) << info().lastFetchError;
    bool done = false;
    // Only the arrival of the callback matters here. Whether anything new was activated is checked
    // by the tests that care.
    remote().ActivateAsync([&done](bool) { done = true; });
    engine->StepFrames(1);
    ASSERT_TRUE(done);
  }

  // Declared before the engine, so destroyed after it: the services hold a pointer to this clock.
  ManualClock clock{kStart};
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  PlatformServices* services = nullptr;
};

TEST(HttpRemoteConfigTest, AGoodAnswerIsActiveOnlyOnceActivatedAndReadsEachValueByKind) {
  test_http::TestHttpServer server;
  // HUGE is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed one, so it is not
  // read as an Integer. HALF and LIST are valid JSON too, and likewise end as Other without
  // failing the whole fetch.
  server.Serve("/config", Json(R"({"WIN": 5000, "UNIT": "unit-9", "HALF": 1.5, "HUGE": 18446744073709551615,
                                  "LIST": [1], "NEG": -3})"));
  Fetcher f(server);
  // The default of 1 differs from the served 5000, so reading WIN tells which set of values is
  // active.
  f.remote().SetDefaults({{"WIN", RemoteConfigValue::Integer(1)}});
  EXPECT_EQ(f.Fetch(), FetchTaskState::Completed);
  EXPECT_EQ(f.info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(f.info().fetchTime, kStart);
  EXPECT_EQ(f.remote().GetValue("WIN").AsInteger(), 1) << "the default until activated";

  // Fetches a second time before activating, which is why the server has counted two requests at
  // the end.
  f.FetchAndActivate();
  EXPECT_EQ(f.remote().GetValue("WIN").AsInteger(), 5000);
  EXPECT_EQ(f.remote().GetValue("NEG").AsInteger(), -3);
  EXPECT_EQ(f.remote().GetValue("UNIT").AsText(), "unit-9");
  EXPECT_EQ(f.remote().GetValue("HALF").kind(), Kind::Other);
  EXPECT_EQ(f.remote().GetValue("HUGE").kind(), Kind::Other) << "past 64 bits";
  EXPECT_EQ(f.remote().GetValue("LIST").kind(), Kind::Other);
  EXPECT_EQ(f.remote().GetValue("ABSENT").kind(), Kind::Missing);
  EXPECT_FALSE(f.remote().GetValue("UNIT").AsInteger());
  EXPECT_EQ(server.requests("/config"), 2);
}

// Each fails as an error of the fetch; the values activated before stay.
TEST(HttpRemoteConfigTest, BadAnswersFailCleanlyAndKeepTheActiveValues) {
  // Each limit sits well below what its case sends: 102400 filler bytes against 65536, and an
  // answer after 3000 ms against 400 ms in total. The slow case therefore costs the test 0.4 s,
  // not 3 s.
  const HttpLimits limits{.connectTimeout = 2000ms, .totalTimeout = 400ms, .maxBodyBytes = 64 * 1024};
  // The oversized body comes once with its length stated and once without. A check of the stated
  // length alone would miss the second, so the bytes have to be counted as they arrive.
  const struct {
    const char* name;
    Answer answer;
    const char* error;  // part of the failure's line
  } cases[] = {
      {"not found", {404, "{}", {}}, "HTTP 404"},
      {"server error", {500, "{}", {}}, "HTTP 500"},
      {"a body over the limit", Json("{\"A\": \"" + std::string(100 * 1024, 'x') + "\"}"), "body larger than 65536 bytes"},
      {"a body over the limit of no stated length",
       {200, "{\"A\": \"" + std::string(100 * 1024, 'x') + "\"}", {}, 0ms, false},
       "body larger than 65536 bytes"},
      {"slower than the total timeout", {200, "{\"WIN\": 1}", {}, 3000ms}, "timed out"},
      {"not JSON", Json("WIN=1"), "not JSON"},
      {"a key twice", Json(R"({"WIN": 1, "WIN": 2})"), "not JSON"},
      {"a list", Json("[1, 2]"), "not a JSON object"},
      {"a redirect to gopher", {302, "", {{"Location", "gopher://127.0.0.1:70/config"}}}, "not http or https"},
      {"a redirect to a file", {302, "", {{"Location", "file:///etc/passwd"}}}, "not http or https"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_http::TestHttpServer server;
    server.Serve("/config", Json(R"({"WIN": 7})"));
    Fetcher f(server, {}, limits);
    // A good fetch comes first in each case, so there is an active value and a fetch time that the
    // bad answer could spoil.
    f.FetchAndActivate();
    server.Serve("/config", c.answer);

    EXPECT_EQ(f.Fetch(), FetchTaskState::Faulted);
    EXPECT_EQ(f.info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(f.info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_NE(f.info().lastFetchError.find(c.error), std::string::npos) << f.info().lastFetchError;
    EXPECT_EQ(f.info().fetchTime, kStart) << "still the good fetch's";
    // Starts as true, so the check below also fails if the callback never runs. A failed fetch
    // leaves nothing new to activate, hence the expected false.
    bool activated = true;
    f.remote().ActivateAsync([&activated](bool a) { activated = a; });
    f.engine->StepFrames(1);
    EXPECT_FALSE(activated);
    EXPECT_EQ(f.remote().GetValue("WIN").AsInteger(), 7);
  }
}

// No address, --offline, or an address that is not http or https given in
// code: the fetch fails at once and nothing is asked of any server.
TEST(HttpRemoteConfigTest, WithoutAUsableAddressEveryFetchFailsAtOnce) {
  test_http::TestHttpServer server;
  // The served answer is a good one, so a request that slipped through would succeed and be
  // noticed.
  server.Serve("/config", Json(R"({"WIN": 7})"));
  const struct {
    const char* name;
    std::string url;
    bool offline;
    const char* error;
  } cases[] = {
      {"no address", "", false, "no remote configuration address"},
      {"offline", server.Url("/config"), true, "offline"},
      {"a file address", "file:///etc/passwd", false, "not an http or https address"},
      {"a gopher address", "gopher://127.0.0.1:" + std::to_string(server.port()) + "/config", false,
       "not an http or https address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The url is filled in for each case, so the fallback to the server's address never applies.
    // The offline case names that address itself, which leaves the offline flag as the only reason
    // to fail.
    Fetcher f(server, c.url, {}, c.offline);
    std::optional<FetchTaskState> end;
    // Started by hand rather than through Fetch(), because the result has to be looked at before
    // the frame runs.
    f.remote().FetchAsync(0s, [&end](FetchTaskState s) { end = s; });
    EXPECT_FALSE(end) << "never inside the call";
    f.engine->StepFrames(1);
    EXPECT_EQ(end, FetchTaskState::Faulted);
    EXPECT_EQ(f.info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(f.info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_NE(f.info().lastFetchError.find(c.error), std::string::npos) << f.info().lastFetchError;
    EXPECT_EQ(f.remote().GetValue("WIN").kind(), Kind::Missing);
  }
  // One server is shared by the whole loop, so this single count covers all the cases.
  EXPECT_EQ(server.requests("/config"), 0);
}

TEST(HttpRemoteConfigTest, A429ThrottlesForItsRetryAfterAndNoFetchReachesTheServerMeanwhile) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::seconds throttle;
  } cases[] = {
      {"Retry-After in seconds", {{"Retry-After", "120"}}, 120s},
      {"no Retry-After", {}, HttpRemoteConfig::kDefaultThrottle},
      {"a Retry-After of years", {{"Retry-After", "99999999"}}, HttpRemoteConfig::kMaxThrottle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_http::TestHttpServer server;
    server.Serve("/config", {429, "slow down", c.headers});
    Fetcher f(server);
    EXPECT_EQ(f.Fetch(), FetchTaskState::Faulted);
    EXPECT_EQ(f.info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(f.info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(f.info().throttledEndTime, kStart + c.throttle);

    // From here the server would answer well, so only the client's own throttle can make the next
    // fetch fail.
    server.Serve("/config", Json(R"({"WIN": 7})"));
    // For a Retry-After of 120 this is 119 s after the start, still throttled. One second later,
    // exactly at the end time, the fetch goes out again.
    f.clock.Advance(c.throttle - 1s);
    EXPECT_EQ(f.Fetch(), FetchTaskState::Faulted);
    EXPECT_EQ(f.info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(server.requests("/config"), 1) << "the throttled fetch stayed home";

    f.clock.Advance(1s);
    EXPECT_EQ(f.Fetch(), FetchTaskState::Completed);
    EXPECT_EQ(server.requests("/config"), 2);
  }
}

// Quitting never waits on the network: the services go at once, though the
// server would answer only after a minute and the timeouts allow it.
TEST(HttpRemoteConfigTest, AFetchInFlightIsCancelledWhenTheServicesGo) {
  test_http::TestHttpServer server;
  server.Serve("/config", {200, "{}", {}, 60s});
  // Both timeouts are at least as long as the server's delay, so a quick end can only come from
  // the cancelling.
  Fetcher f(server, {}, HttpLimits{.connectTimeout = 60s, .totalTimeout = 120s});
  bool ended = false;
  // No frame is stepped, since a headless frame would wait for the answer. The loop below polls
  // until the server has seen the request, so the fetch really is in flight when the engine goes.
  f.remote().FetchAsync(0s, [&ended](FetchTaskState) { ended = true; });
  while (server.requests("/config") == 0) std::this_thread::sleep_for(5ms);

  const auto before = std::chrono::steady_clock::now();
  f.engine.reset();
  // Ten seconds leaves room for a slow machine and is still far below the 60 s the server takes.
  EXPECT_LT(std::chrono::steady_clock::now() - before, 10s);
  EXPECT_FALSE(ended) << "its result goes nowhere";
}

// A fetch asked for while one runs ends with that one: one request, both told.
TEST(HttpRemoteConfigTest, AFetchAskedForDuringAnotherEndsWithIt) {
  test_http::TestHttpServer server;
  // The delay keeps the first fetch running while the second is asked for.
  server.Serve("/config", {200, R"({"WIN": 7})", {}, 50ms});
  Fetcher f(server);
  int ended = 0;
  f.remote().FetchAsync(0s, [&ended](FetchTaskState) { ++ended; });
  f.remote().FetchAsync(0s, [&ended](FetchTaskState) { ++ended; });
  EXPECT_EQ(f.info().lastFetchStatus, LastFetchStatus::Pending);
  f.engine->StepFrames(1);
  // Both callbacks raise the same counter, so 2 together with a single request shows that the
  // second call joined the first.
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(server.requests("/config"), 1);
}

}  // namespace
