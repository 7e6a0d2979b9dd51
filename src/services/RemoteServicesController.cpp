/*
 * Runs a chain of asynchronous steps once the scene starts: the dependency check, then the
 * analytics switch, the remote fetch and the push subscriptions, then activation of the fetched
 * values, and last their hand-over to Config. Each step begins in the callback of the one before,
 * so the order holds without any waiting. The callbacks look the services up again instead of
 * keeping a pointer, and stop quietly when there are none.
 */
#include "services/RemoteServicesController.h"

#include <chrono>
#include <iostream>

#include "platform/object/WeakCall.h"
#include "platform/services/IAnalyticsSink.h"
#include "platform/services/IRemoteConfig.h"
#include "platform/services/PlatformServices.h"
#include "player/Config.h"
#include "services/AnalyticsEvents.h"

namespace {

// "2026-12-31 23:15:02": the fetch time as a person reads it.
std::string Readable(const engine::DateTime& time) {
  // The first 19 characters are the date (10), one separator and the time (8), so index 10 is the
  // separator that becomes a space. The size test keeps that write in range for a shorter text.
  std::string text = time.ToText().substr(0, 19);
  if (text.size() > 10) text[10] = ' ';
  return text;
}

}  // namespace

void RemoteServicesController::Start() { Initialize(); }

void RemoteServicesController::OnDestroy() {
  // With no services left there is nothing to remove the handlers from; the ids are dropped either
  // way.
  if (engine::PlatformServices* services = Services())
    for (const auto id : _subscriptions) services->messaging().Remove(id);
  _subscriptions.clear();
}

engine::PlatformServices* RemoteServicesController::Services() { return engine::PlatformServices::Of(engine()); }

void RemoteServicesController::Initialize() {
  engine::PlatformServices* services = Services();
  if (!services) return;
  services->CheckAndFixDependenciesAsync(engine::WeakCall(*this, [](RemoteServicesController& self, engine::DependencyStatus) {
    engine::PlatformServices* services = self.Services();
    if (!services) return;
    AnalyticsEvents::Sink().SetAnalyticsCollectionEnabled(true);
    self.InitRemoteConfig();
    engine::IMessaging& messaging = services->messaging();
    // The ids are kept so that OnDestroy can remove both handlers. Every completed Initialize adds
    // another pair.
    self._subscriptions.push_back(
        messaging.AddTokenReceived(engine::WeakCall(self, &RemoteServicesController::OnTokenReceived)));
    self._subscriptions.push_back(
        messaging.AddMessageReceived(engine::WeakCall(self, &RemoteServicesController::OnMessageReceived)));
  }));
}

// Needs Services() to be non-null, which the callback in Initialize has just checked.
void RemoteServicesController::InitRemoteConfig() {
  engine::IRemoteConfig& remote = Services()->remoteConfig();
  remote.SetDefaults({});  // the game registers none of its keys
  remote.FetchAsync(std::chrono::seconds(0), engine::WeakCall(*this, &RemoteServicesController::FetchComplete));
}

void RemoteServicesController::FetchComplete(engine::FetchTaskState fetchTask) {
  using engine::FetchTaskState;
  // The task's state chooses only the log line; whether anything is activated depends on
  // lastFetchStatus below.
  if (fetchTask == FetchTaskState::Canceled)
    std::clog << "Fetch canceled.\n";
  else if (fetchTask == FetchTaskState::Faulted)
    std::clog << "Fetch encountered an error.\n";
  else
    std::clog << "Fetch completed successfully!\n";

  engine::PlatformServices* services = Services();
  if (!services) return;
  engine::IRemoteConfig& remote = services->remoteConfig();
  const engine::ConfigInfo& info = remote.Info();
  switch (info.lastFetchStatus) {
    case engine::LastFetchStatus::Success:
      // Config is read only after activation has reported back. The bool result is ignored, so
      // OnFetchComplete runs for true and false alike.
      remote.ActivateAsync(engine::WeakCall(*this, [](RemoteServicesController& self, bool) {
        engine::PlatformServices* services = self.Services();
        if (!services) return;
        std::clog << "Remote data loaded and ready (last fetch time " << Readable(services->remoteConfig().Info().fetchTime)
                  << ").\n";
        self.OnFetchComplete();
      }));
      break;
    case engine::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
        std::clog << "Fetch throttled until " << Readable(info.throttledEndTime) << '\n';
      else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error)
        std::clog << "Fetch failed for unknown reason\n";
      break;
    case engine::LastFetchStatus::Pending: std::clog << "Latest Fetch call still pending.\n"; break;
  }
}

void RemoteServicesController::OnFetchComplete() {
  const engine::IRemoteConfig& remote = Services()->remoteConfig();
  // Config asks for its values by key through this lookup and returns the ones it refused, so one
  // bad value does not end the start-up chain.
  const auto refused = Config::ApplyRemote([&remote](std::string_view key) { return remote.GetValue(key); });
  for (const Config::Refusal& r : refused)
    std::clog << "Remote value " << r.key << " refused (" << r.reason << "); kept its current value\n";
}

void RemoteServicesController::OnTokenReceived(const std::string&) {
  std::clog << "Received a messaging registration token\n";  // its value stays private
}

void RemoteServicesController::OnMessageReceived(const engine::PushMessage& message) {
  std::clog << "Received a new message from: " << message.from << '\n';
}
