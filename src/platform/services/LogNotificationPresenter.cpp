/*
 * Writes each notification as one flushed log line, tagged with its channel's id, or its group
 * without a channel.
 */
#include "platform/services/LogNotificationPresenter.h"

#include <iostream>

namespace engine {

void LogNotificationPresenter::Present(const Notification& notification, const NotificationChannel* channel) {
  std::clog << "notification shown [" << (channel ? channel->id : notification.group) << "] " << notification.title
            << " | " << notification.body << std::endl;
}

}  // namespace engine
