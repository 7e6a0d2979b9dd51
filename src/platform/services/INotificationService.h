#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/DateTime.h"

namespace engine {

// A channel a notification is posted on; the user may silence one channel.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
  std::string title;
  std::string body;
  std::string group;  // the channel's id
  DateTime deliveryTime;  // local wall clock
  std::optional<int> identifier;
  bool operator==(const Notification&) const = default;
};

// A scheduled notification, not yet shown.
struct PendingNotification {
  Notification notification;
  // Kept through a restart of the device (a phone's service reschedules it);
  // a desktop keeps every pending notification through a restart of the game.
  bool reschedule = false;
  bool operator==(const PendingNotification&) const = default;
};

// The device's local notifications, as the game sees them: channels, a
// schedule of notifications shown when they fall due (also while the game is
// not running, on a phone), and a handler for those that fall due while it runs.
class INotificationService {
 public:
  using ReceivedHandler = std::function<void(const Notification&)>;

  virtual ~INotificationService() = default;

  virtual bool Initialized() const = 0;
  // Registers the channels (again: replaces them).
  virtual void Initialize(std::vector<NotificationChannel> channels) = 0;
  // A blank notification to fill in; none before Initialize.
  virtual std::optional<Notification> CreateNotification() const = 0;
  virtual void Schedule(const Notification& notification, bool reschedule) = 0;
  // Every scheduled notification of the application, earlier runs' included.
  virtual void CancelAllNotifications() = 0;
  virtual const std::vector<PendingNotification>& Pending() const = 0;
  // One handler; a later call replaces it.
  virtual void OnNotificationReceived(ReceivedHandler handler) = 0;
};

}  // namespace engine
