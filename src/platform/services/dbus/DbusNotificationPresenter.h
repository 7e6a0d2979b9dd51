#pragma once
#include <memory>
#include <string>

#include "platform/services/INotificationPresenter.h"

namespace engine::dbus {

// Shows notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus). Where no session bus
// can be reached it says so once on standard error and logs each
// notification instead; the game goes on either way.
class DbusNotificationPresenter final : public INotificationPresenter {
 public:
  // appName: how the desktop names the sender.
  explicit DbusNotificationPresenter(std::string appName);
  ~DbusNotificationPresenter() override;

  void Present(const Notification& notification, const NotificationChannel* channel) override;

 private:
  struct Connection;
  bool Connect();

  std::string appName_;
  std::unique_ptr<Connection> connection_;
  bool tried_ = false;
};

}  // namespace engine::dbus
