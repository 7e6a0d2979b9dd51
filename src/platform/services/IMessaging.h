#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {

// A push message as the messaging service hands it over.
struct PushMessage {
  std::string from;  // the sender
  std::map<std::string, std::string> data;
};

// The push messaging service: a registration token for this installation and
// the messages that arrive. Handlers run on the main thread, through the
// dispatcher, never inside the call that adds them.
class IMessaging {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;
  using HandlerId = int;

  virtual ~IMessaging() = default;

  // A new token handler hears the token once it is known (at once if it is).
  virtual HandlerId AddTokenReceived(TokenHandler handler) = 0;
  // Messages that arrived while nobody listened wait for the first handler.
  virtual HandlerId AddMessageReceived(MessageHandler handler) = 0;
  // Unknown ids are ignored.
  virtual void Remove(HandlerId id) = 0;
};

}  // namespace engine
