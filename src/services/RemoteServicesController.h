#pragma once
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "platform/services/ConfigInfo.h"
#include "platform/services/IMessaging.h"

namespace engine {
class PlatformServices;
}

// Connects the game to its services platform when its scene starts: checks
// the platform's libraries, switches analytics collection on, fetches the
// remote configuration into Config and logs push messages. Every line goes to
// the debug log (std::clog). Without platform services it does nothing.
class RemoteServicesController final : public SceneSingleton<RemoteServicesController> {
  TR_COMPONENT(RemoteServicesController)

 public:
  void Initialize();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void InitRemoteConfig();
  void FetchComplete(engine::FetchTaskState fetchTask);
  void OnFetchComplete();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const engine::PushMessage& message);
  engine::PlatformServices* Services();

  std::vector<engine::IMessaging::HandlerId> _subscriptions;  // removed with the scene
};
