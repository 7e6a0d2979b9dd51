#pragma once
#include <vector>

#include "platform/services/INotificationPresenter.h"

namespace engine {

// Tests: what would have been shown, in order.
class RecordingNotificationPresenter final : public INotificationPresenter {
 public:
  explicit RecordingNotificationPresenter(std::vector<Notification>& shown) : shown_(shown) {}
  void Present(const Notification& notification, const NotificationChannel*) override { shown_.push_back(notification); }

 private:
  std::vector<Notification>& shown_;
};

}  // namespace engine
