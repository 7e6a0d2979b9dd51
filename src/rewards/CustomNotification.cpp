/*
 * Schedules local reminders and keeps those already requested in a list that lasts as long as the
 * object. Awake finds the service and seeds the text choice, the first focus sets up the channels
 * and the game reminder, and the other reminder methods work out a delivery time from the current
 * hour. All of them pass through SendNotification, which drops a request whose channel is already
 * in the list.
 */
#include "rewards/CustomNotification.h"

#include <chrono>
#include <iostream>
#include <string>

#include "platform/app/Engine.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/PlatformServices.h"
#include "player/UserDataController.h"

const CustomNotification::Texts CustomNotification::kGameBodies = {
    "\U0001F32D\U0001F355 More and more level are coming. Have you beat'em all? \U0001F354\U0001F35F",
    "\U0001F525 You win so much level yesterday! How many can you beat today? \U0001F525",
    "\U0001F3C6\U0000FE0F\U0001F941 We are missing you! Come back with us! \U0000FE0F\U0001F3B5\U0000FE0F\U0001F352",
};
const CustomNotification::Texts CustomNotification::kSpinBodies = {
    "\U0001F381 You got 1 free lucky spin. Try it now \U0001F389",
    "\U0001F498\U0000FE0F Free spin available now. Roll and receive special reward!\U0001F38A\U0000FE0F\U0001F3B6",
    "\U00002600 Today is a beautiful day, Chef has just sent you a lucky spin, take a chance to check it out "
    "\U0000FE0F\U0001F388",
};
const CustomNotification::Texts CustomNotification::kGiftBodies = {
    "\U0001F381 Come grab your HUGE daily prize! You've earned it! \U0001F389",
    "\U0001F498\U0000FE0F Did you receive the gift today? \U0001F38A\U0000FE0F\U0001F3B6",
    "\U00002600\U0000FE0F Today is a beautiful day, Chef has just sent you a special gift, take a chance to check it "
    "out \U0000FE0F\U0001F388",
};

namespace {

using std::chrono::days;
using std::chrono::hours;

const std::vector<engine::NotificationChannel>& Channels() {
  static const std::vector<engine::NotificationChannel> channels = {
      {"DefaultChannel", "Default Game Channel", "Generic notifications"},
      {"ReminderChannel", "Reminder Channel", "Reminder notifications"},
      {"GameChannel", "Game Channel", "Game notifications"},
  };
  return channels;
}

// Date() drops the time of day, so any time on a day gives 08:00 of that day.
engine::DateTime MorningOf(engine::DateTime day) {
  return day.Date() + hours(CustomNotification::kMorningHour);
}

}  // namespace

void CustomNotification::Awake() {
  // A copy that cannot claim the instance removes itself and returns before it is kept across
  // scenes or given a service.
  if (!SceneInstance<CustomNotification>::Claim(*this)) {
    engine::Destroy(gameObject());
    return;
  }
  engine().scenes().DontDestroyOnLoad(gameObject());
  // Its own numbers, so a reminder's text never shifts the game's random sequence.
  _random.Seed(static_cast<uint64_t>((UserDataController::Now() - engine::DateTime::Min()).count()));
  if (!manager)
    if (engine::PlatformServices* services = engine::PlatformServices::Of(engine())) manager = &services->notifications();
}

void CustomNotification::OnApplicationFocus(bool hasFocus) {
  // Initialized() makes this a one-time step: once the service is set up, later focus gains do
  // nothing.
  if (hasFocus && manager && !manager->Initialized()) InitChannels();
}

void CustomNotification::InitChannels() {
  if (!manager) return;
  manager->Initialize(Channels());
  // Must come before PlayGameReminder, whose notification it would otherwise cancel as well.
  manager->CancelAllNotifications();
  manager->OnNotificationReceived([](const engine::Notification& n) {
    std::clog << "Notification received: " << (n.identifier ? std::to_string(*n.identifier) : "none") << ' '
              << n.title << ' ' << n.body << ' ' << n.group << std::endl;
  });
  PlayGameReminder(1);
}

void CustomNotification::PlayGameReminder(int day) {
  SendNotification("", Pick(kGameBodies), UserDataController::Now() + days(day), true,
                   std::string(ChannelId(NotificationChannel::GameChannel)));
}

void CustomNotification::SetLuckySpinReminder() {
  const engine::DateTime now = UserDataController::Now();
  // At 10:00 the reminder is set for 18:00; at 15:00 eight hours would end at 23:00, so it moves
  // to 08:00 the next day.
  const engine::DateTime when = now.Hour() >= kLateSpinHour ? MorningOf(now + days(1)) : now + hours(kSpinReminderHours);
  SendNotification(kSpinTitle, Pick(kSpinBodies), when, false,
                   std::string(ChannelId(NotificationChannel::ReminderChannel)));
}

void CustomNotification::DailyRewardResetReminder(bool receive) {
  const engine::DateTime now = UserDataController::Now();
  // At 07:00 with the gift unclaimed, 08:00 today is still ahead; once it is claimed, or from
  // 08:00 on, the reminder is set for 08:00 tomorrow.
  const engine::DateTime when = now.Hour() >= kMorningHour || receive ? MorningOf(now + days(1)) : MorningOf(now);
  SendNotification(kGiftTitle, Pick(kGiftBodies), when, true,
                   std::string(ChannelId(NotificationChannel::DefaultChannel)));
}

void CustomNotification::SendNotification(const std::string& title, const std::string& body,
                                          engine::DateTime deliveryTime, bool reschedule,
                                          const std::string& channelId) {
  // Without a service nothing is listed either, so the channel stays free for a later request.
  if (!manager) return;
  std::optional<engine::Notification> notification = manager->CreateNotification();
  if (!notification) return;
  notification->title = title;
  notification->body = body;
  notification->group = channelId.empty() ? std::string(ChannelId(NotificationChannel::DefaultChannel)) : channelId;
  notification->deliveryTime = deliveryTime;
  const std::optional<NotificationChannel> channel = ParseChannel(channelId);
  // The identifier is the channel's number, so the loop below finds an earlier request for the
  // same channel, even one with another text or time.
  notification->identifier = channel ? static_cast<int>(*channel) : 0;
  for (const engine::Notification& sent : _listNotifications)
    if (sent.identifier == notification->identifier) return;
  _listNotifications.push_back(*notification);
  manager->Schedule(*notification, reschedule);
}

const char* CustomNotification::Pick(const Texts& texts) {
  return texts[static_cast<size_t>(_random.Range(0, static_cast<int>(texts.size())))];
}
