#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/services/ConfigInfo.h"
#include "platform/services/RemoteConfigValue.h"

namespace engine {

// A key/value store fetched over the network. Fetched values take effect
// only once activated. Completions run on the main thread, through the
// dispatcher, never inside the call.
class IRemoteConfig {
 public:
  using Defaults = std::map<std::string, RemoteConfigValue, std::less<>>;

  virtual ~IRemoteConfig() = default;

  // What GetValue returns for a key no activated fetch holds.
  virtual void SetDefaults(Defaults defaults) = 0;
  // Fetches unless a successful fetch is younger than cacheExpiration (zero:
  // always fetch). A fetch asked for while one runs ends with that one.
  virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchTaskState)> done) = 0;
  // Makes the last fetched values the active ones; done(true) when there
  // were new values to activate.
  virtual void ActivateAsync(std::function<void(bool activated)> done) = 0;
  virtual const ConfigInfo& Info() const = 0;
  virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace engine
