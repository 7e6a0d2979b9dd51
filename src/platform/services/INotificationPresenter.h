#pragma once
#include "platform/services/INotificationService.h"

namespace engine {

// Puts a notification that fell due in front of the user: the desktop's
// notification service, a log line, or a list a test reads.
class INotificationPresenter {
 public:
  virtual ~INotificationPresenter() = default;
  // channel: the one the notification is posted on; null when it names none.
  virtual void Present(const Notification& notification, const NotificationChannel* channel) = 0;
};

}  // namespace engine
