#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/services/IHttpClient.h"
#include "platform/services/IRemoteConfig.h"

namespace engine {

class IClock;
class MainThreadDispatcher;

// The remote configuration of a desktop run: a JSON object of keys fetched
// with an HTTP GET from one address. The answer must be status 2xx with an
// object whose values are integers or texts (others read as Other); 429 is a
// throttle that lasts its Retry-After (kDefaultThrottle without one, never
// more than kMaxThrottle), and no fetch reaches the server before it ends.
// With no address, or offline, every fetch fails at once.
//
// Each fetch runs on a thread of its own with a client of its own. Destroying
// the configuration cancels a fetch in flight and waits kAbandonAfter at most
// for it (a name lookup cannot be woken); a fetch still running then is left
// to end by itself, and its result goes nowhere.
class HttpRemoteConfig final : public IRemoteConfig {
 public:
  using ClientFactory = std::function<std::unique_ptr<IHttpClient>()>;

  static constexpr std::chrono::seconds kDefaultThrottle{60};
  static constexpr std::chrono::hours kMaxThrottle{24};
  static constexpr std::chrono::milliseconds kAbandonAfter{250};

  struct Options {
    std::string url{};  // empty: no remote configuration, every fetch fails
    bool offline = false;
    HttpLimits limits{};
  };

  HttpRemoteConfig(Options options, ClientFactory clients, std::shared_ptr<MainThreadDispatcher> dispatcher,
                   const IClock& clock);
  ~HttpRemoteConfig() override;
  HttpRemoteConfig(const HttpRemoteConfig&) = delete;
  HttpRemoteConfig& operator=(const HttpRemoteConfig&) = delete;

  void SetDefaults(Defaults defaults) override;
  void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchTaskState)> done) override;
  void ActivateAsync(std::function<void(bool activated)> done) override;
  const ConfigInfo& Info() const override;
  RemoteConfigValue GetValue(std::string_view key) const override;

  // The keys of a 2xx answer's body; empty, with one line in error, for
  // anything but one JSON object with unique keys.
  static std::optional<Defaults> ParseAnswer(std::string_view body, std::string& error);

  // Returns once a fetch in flight has posted its result, so a headless run
  // sees it arrive on a fixed frame however the threads ran.
  void WaitForFetch();
  bool fetching() const;

 private:
  struct State;
  struct Flight;

  void Start();
  void FailAtOnce(FetchFailureReason reason, std::string error);
  void EndFlight();

  Options options_;
  ClientFactory clients_;
  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  const IClock& clock_;
  std::shared_ptr<State> state_;  // main thread; results reach it through a weak pointer
  std::shared_ptr<Flight> flight_;
  std::thread flightThread_;
};

}  // namespace engine
