#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "platform/object/FocusListener.h"
#include "platform/services/INotificationService.h"
#include "platform/storage/DateTime.h"
#include "platform/time/Random.h"
#include "platform/app/Engine.h"
#include "rewards/NotificationChannel.h"

// The reminders that bring the player back: a game reminder a day after the
// game last started, a lucky-spin reminder after a free spin and a daily-gift
// reminder after a claimed day. Lives for the whole run (the start scene's copy
// moves out of its scene; a later scene's copy removes itself), so each
// channel is scheduled at most once per run: the first request wins.
class CustomNotification final : public SceneSingleton<CustomNotification>, public engine::FocusListener {
  TR_COMPONENT(CustomNotification)

 public:
  static constexpr int kMorningHour = 8;       // the daily-gift reminder, and a late spin's
  static constexpr int kLateSpinHour = 14;     // a free spin from then on is reminded next morning
  static constexpr int kSpinReminderHours = 8;  // otherwise this much later
  static constexpr const char* kSpinTitle = "Free Spin await! \U0001F381 ";
  static constexpr const char* kGiftTitle = "Gift await! \U0001F381 ";
  using Texts = std::array<const char*, 3>;
  static const Texts kGameBodies;
  static const Texts kSpinBodies;
  static const Texts kGiftBodies;

  // The platform's local notifications; found when the object is created (the
  // engine's services), or set by a test. Not owned.
  engine::INotificationService* manager = nullptr;

  // The first focus of the run: channels, nothing left of earlier runs, the game reminder.
  void InitChannels();
  // Focus gained while the service is not set up yet: InitChannels.
  void OnApplicationFocus(bool hasFocus) override;
  void PlayGameReminder(int day);
  void SetLuckySpinReminder();
  void DailyRewardResetReminder(bool receive);

  // The notifications this controller has scheduled, in order.
  const std::vector<engine::Notification>& scheduled() const { return _listNotifications; }

 protected:
  void Awake() override;
  // The application starts with focus, which no change reports.
  void Start() override { OnApplicationFocus(engine().hasFocus()); }

 private:
  void SendNotification(const std::string& title, const std::string& body, engine::DateTime deliveryTime,
                        bool reschedule, const std::string& channelId);
  const char* Pick(const Texts& texts);

  std::vector<engine::Notification> _listNotifications;
  engine::Random _random;
};
