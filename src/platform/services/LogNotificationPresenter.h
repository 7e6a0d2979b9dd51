#pragma once
#include "platform/services/INotificationPresenter.h"

namespace engine {

// Headless runs: a notification is one line on standard error.
class LogNotificationPresenter final : public INotificationPresenter {
 public:
  void Present(const Notification& notification, const NotificationChannel* channel) override;
};

}  // namespace engine
