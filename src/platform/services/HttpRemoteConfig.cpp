/*
 * Fetches a JSON object of settings over HTTP on a background thread and applies it on the main
 * thread. FetchAsync either settles a request without the network or calls Start, whose thread
 * runs the GET and posts the response to the dispatcher. The posted step joins the thread, lets
 * Settle turn the response into state, then runs the waiting completions. Fetched values stay
 * aside until ActivateAsync copies them to the active set, which GetValue reads before the
 * defaults. State belongs to the main thread; the thread and the main thread meet in Flight.
 */
#include "platform/services/HttpRemoteConfig.h"

#include <condition_variable>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/data/JsonParse.h"
#include "platform/services/IClock.h"
#include "platform/services/MainThreadDispatcher.h"

namespace engine {

struct HttpRemoteConfig::State {
  Defaults defaults;
  Defaults fetched;  // the last successful fetch, until activated
  Defaults active;
  // Set by a successful fetch and cleared by activation, so activating twice after one fetch
  // reports true, then false.
  bool fetchedNew = false;
  ConfigInfo info;
  std::vector<std::function<void(FetchTaskState)>> waiting;  // completions of the fetch in flight

  void Complete(FetchTaskState state) {
    // The list is moved out before any completion runs, because a completion may call FetchAsync
    // and append to waiting during the loop.
    auto done = std::move(waiting);
    waiting.clear();
    for (auto& d : done)
      if (d) d(state);
  }
};

// Shared by the configuration and the fetch thread, so the client and the condition variable
// outlive whichever of the two lets go first.
struct HttpRemoteConfig::Flight {
  std::unique_ptr<IHttpClient> client;
  std::mutex mutex;
  std::condition_variable posted;
  bool done = false;  // its result is with the dispatcher

  void MarkDone() {
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    posted.notify_all();
  }
  bool WaitDone(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    // The predicate also covers a MarkDone that came before the wait; the result is false when the
    // limit passes first.
    return posted.wait_for(lock, limit, [this] { return done; });
  }
  void WaitDone() {
    std::unique_lock lock(mutex);
    posted.wait(lock, [this] { return done; });
  }
};

namespace {

using Clock = std::chrono::steady_clock;

RemoteConfigValue ValueOf(const data::Json& json) {
  if (json.is_number_integer() && !json.is_number_unsigned()) return RemoteConfigValue::Integer(json.get<int64_t>());
  if (json.is_number_unsigned()) {
    const auto value = json.get<uint64_t>();
    // Values are kept as int64_t: 9223372036854775807 still fits, while 9223372036854775808
    // becomes Other instead of wrapping to a negative number.
    if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      return RemoteConfigValue::Integer(static_cast<int64_t>(value));
    return RemoteConfigValue::Other("an integer too large");
  }
  if (json.is_string()) return RemoteConfigValue::Text(json.get<std::string>());
  if (json.is_number_float()) return RemoteConfigValue::Other("a fraction");
  if (json.is_boolean()) return RemoteConfigValue::Other("true or false");
  if (json.is_null()) return RemoteConfigValue::Other("null");
  return RemoteConfigValue::Other(json.is_array() ? "a list" : "an object");
}

}  // namespace

std::optional<IRemoteConfig::Defaults> HttpRemoteConfig::ParseAnswer(std::string_view body, std::string& error) {
  data::Json json;
  if (!data::ParseJson(body, json, error, data::JsonSyntax{.uniqueKeys = true})) {
    error = "the answer is not JSON: " + error;
    return std::nullopt;
  }
  if (!json.is_object()) {
    error = "the answer is not a JSON object";
    return std::nullopt;
  }
  IRemoteConfig::Defaults keys;
  // A value of an unsupported type is kept as Other, so one odd key does not reject the whole
  // answer.
  for (const auto& [key, value] : json.items()) keys.emplace(key, ValueOf(value));
  return keys;
}

namespace {

DateTime::Duration ThrottleOf(const HttpResponse& response) {
  // Without a Retry-After the wait is 60 seconds; one of 172800 seconds is cut to the 24-hour cap,
  // 86400.
  const auto asked = response.retryAfterSeconds ? std::chrono::seconds(*response.retryAfterSeconds)
                                                : std::chrono::seconds(HttpRemoteConfig::kDefaultThrottle);
  return std::chrono::duration_cast<DateTime::Duration>(std::min<std::chrono::seconds>(asked, HttpRemoteConfig::kMaxThrottle));
}

void Fail(ConfigInfo& info, FetchFailureReason reason, std::string error) {
  info.lastFetchStatus = LastFetchStatus::Failure;
  info.lastFetchFailureReason = reason;
  info.lastFetchError = std::move(error);
}

// What an answer does to the state, on the main thread; returns the task's end.
FetchTaskState Settle(HttpRemoteConfig::Defaults& fetched, bool& fetchedNew, ConfigInfo& info,
                      const HttpResponse& response, DateTime now) {
  using Outcome = HttpResponse::Outcome;
  if (response.outcome == Outcome::Cancelled) {
    Fail(info, FetchFailureReason::Error, response.error);
    return FetchTaskState::Canceled;
  }
  if (response.outcome != Outcome::Ok) {
    Fail(info, FetchFailureReason::Error, response.error);
    return FetchTaskState::Faulted;
  }
  // Tested before the general status check, which would also catch 429 but set no throttle end.
  if (response.status == 429) {
    info.throttledEndTime = now + ThrottleOf(response);
    Fail(info, FetchFailureReason::Throttled, "HTTP 429");
    return FetchTaskState::Faulted;
  }
  if (response.status < 200 || response.status > 299) {
    Fail(info, FetchFailureReason::Error, "HTTP " + std::to_string(response.status));
    return FetchTaskState::Faulted;
  }
  std::string error;
  auto keys = HttpRemoteConfig::ParseAnswer(response.body, error);
  if (!keys) {
    Fail(info, FetchFailureReason::Error, std::move(error));
    return FetchTaskState::Faulted;
  }
  // Replaces the previous fetch as a whole, so keys missing from the new answer are gone from it.
  // The failure paths above return before this, leaving earlier fetched values and their fetchTime
  // intact.
  fetched = std::move(*keys);
  fetchedNew = true;
  info.lastFetchStatus = LastFetchStatus::Success;
  info.lastFetchFailureReason = FetchFailureReason::Invalid;
  info.lastFetchError.clear();
  info.fetchTime = now;
  return FetchTaskState::Completed;
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(Options options, ClientFactory clients,
                                   std::shared_ptr<MainThreadDispatcher> dispatcher, const IClock& clock)
    : options_(std::move(options)),
      clients_(std::move(clients)),
      dispatcher_(std::move(dispatcher)),
      clock_(clock),
      state_(std::make_shared<State>()) {}

HttpRemoteConfig::~HttpRemoteConfig() {
  if (!flight_) return;
  // Cancel makes a running Get return, so the wait below is usually short. A result already posted
  // finds its weak pointer to the state expired and does nothing, and completions still waiting
  // are dropped uncalled.
  flight_->client->Cancel();
  if (flight_->WaitDone(kAbandonAfter))
    flightThread_.join();
  else
    flightThread_.detach();  // it holds what it uses; its result is dropped
}

void HttpRemoteConfig::SetDefaults(Defaults defaults) { state_->defaults = std::move(defaults); }

void HttpRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchTaskState)> done) {
  State& state = *state_;
  // Queued before any check, so each outcome below, including joining a fetch in flight, reaches
  // this completion through State::Complete.
  state.waiting.push_back(std::move(done));
  if (flight_) return;  // ends with the fetch in flight
  const DateTime now = clock_.Now();
  if (options_.offline) return FailAtOnce(FetchFailureReason::Error, "offline");
  if (options_.url.empty()) return FailAtOnce(FetchFailureReason::Error, "no remote configuration address");
  if (now < state.info.throttledEndTime) return FailAtOnce(FetchFailureReason::Throttled, "throttled");
  if (!clients_) return FailAtOnce(FetchFailureReason::Error, "no HTTP client");
  // With an expiration of 3600 seconds, a success 1800 seconds old completes without a request,
  // while one exactly 3600 seconds old is fetched again. Min is excluded because it means no fetch
  // has succeeded yet.
  const bool fresh = cacheExpiration.count() > 0 && state.info.fetchTime != DateTime::Min() &&
                     now - state.info.fetchTime < cacheExpiration;
  if (fresh) {
    dispatcher_->Post([weak = std::weak_ptr<State>(state_)] {
      if (auto s = weak.lock()) s->Complete(FetchTaskState::Completed);
    });
    return;
  }
  Start();
}

void HttpRemoteConfig::FailAtOnce(FetchFailureReason reason, std::string error) {
  // The info changes at once, but the completion goes through the dispatcher so that it never runs
  // inside FetchAsync.
  Fail(state_->info, reason, std::move(error));
  dispatcher_->Post([weak = std::weak_ptr<State>(state_)] {
    if (auto s = weak.lock()) s->Complete(FetchTaskState::Faulted);
  });
}

void HttpRemoteConfig::Start() {
  state_->info.lastFetchStatus = LastFetchStatus::Pending;
  auto flight = std::make_shared<Flight>();
  flight->client = clients_();
  flight_ = flight;
  const IClock* clock = &clock_;
  auto settle = [this, weak = std::weak_ptr<State>(state_), clock](HttpResponse response) {
    // The strong pointer is held to the end of the call, since a completion may destroy the
    // configuration while Complete is still looping. Testing it first also guards the uses of this
    // and clock below.
    const std::shared_ptr<State> s = weak.lock();
    if (!s) return;  // the configuration is gone, and `this` with it
    // The flight is cleared before the completions run, so one that calls FetchAsync can start a
    // new fetch instead of joining the finished one.
    EndFlight();
    const FetchTaskState end = Settle(s->fetched, s->fetchedNew, s->info, response, clock->Now());
    s->Complete(end);
  };
  // The thread captures copies and shared pointers and passes settle on without calling it, so it
  // can finish even after the configuration is destroyed.
  flightThread_ = std::thread([flight, url = options_.url, limits = options_.limits, dispatcher = dispatcher_,
                               settle = std::move(settle)]() mutable {
    HttpResponse response = flight->client->Get(url, limits);
    dispatcher->Post([settle = std::move(settle), response = std::move(response)]() mutable {
      settle(std::move(response));
    });
    // Marked after the post, so whoever waits on the flight knows the result is already queued.
    flight->MarkDone();
  });
}

void HttpRemoteConfig::EndFlight() {
  if (!flight_) return;
  // The posted result may run on the main thread before the worker reaches MarkDone, hence the
  // wait before the join.
  flight_->WaitDone();
  flightThread_.join();  // past MarkDone: it is returning
  flight_.reset();
}

void HttpRemoteConfig::ActivateAsync(std::function<void(bool activated)> done) {
  State& state = *state_;
  const bool activated = state.fetchedNew;
  if (activated) {
    // Copied, not moved, so fetched still holds the last answer. The new values are readable as
    // soon as this call returns, before done runs.
    state.active = state.fetched;
    state.fetchedNew = false;
  }
  // Holds no pointer to the state, so unlike a fetch completion, done still runs if the
  // configuration is destroyed first.
  dispatcher_->Post([done = std::move(done), activated] {
    if (done) done(activated);
  });
}

const ConfigInfo& HttpRemoteConfig::Info() const { return state_->info; }

RemoteConfigValue HttpRemoteConfig::GetValue(std::string_view key) const {
  const State& state = *state_;
  if (const auto it = state.active.find(key); it != state.active.end()) return it->second;
  if (const auto it = state.defaults.find(key); it != state.defaults.end()) return it->second;
  // A key found in neither map yields a default-constructed value.
  return {};
}

void HttpRemoteConfig::WaitForFetch() {
  // Waits for the post, not for its effect: fetching() stays true and the info stays Pending until
  // the dispatcher runs the queued result.
  if (flight_) flight_->WaitDone();
}

bool HttpRemoteConfig::fetching() const { return flight_ != nullptr; }

}  // namespace engine
