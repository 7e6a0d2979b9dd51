#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/services/INotificationPresenter.h"
#include "platform/services/INotificationService.h"

namespace engine {

class SaveDisk;
class SaveWriter;

// The desktop's local notifications. The schedule lives in a file of the data
// directory (written atomically and behind the frame, like the save store: a
// change is staged, written on a later Tick or Flush, and at the latest when
// the service ends), so what a run schedules
// is still pending in the next run until it is cancelled; without a file it
// lives in memory. A notification that falls due while the game runs is
// handed to the presenter and to the received handler, and leaves the schedule.
// Nothing is shown for the time the game is not running: a desktop game has no
// service of its own that outlives it.
class LocalNotificationService final : public INotificationService {
 public:
  static constexpr const char* kFileName = "notifications.json";

  // file: empty keeps the schedule in memory. A missing or unreadable file is an
  // empty schedule (one line on standard error for an unreadable one).
  // Writes through disk (non-owning, outlives the service).
  LocalNotificationService(std::filesystem::path file, std::unique_ptr<INotificationPresenter> presenter);
  LocalNotificationService(std::filesystem::path file, std::unique_ptr<INotificationPresenter> presenter,
                           SaveDisk& disk);
  // Writes what is staged and waits for it.
  ~LocalNotificationService() override;

  bool Initialized() const override { return initialized_; }
  void Initialize(std::vector<NotificationChannel> channels) override;
  std::optional<Notification> CreateNotification() const override;
  void Schedule(const Notification& notification, bool reschedule) override;
  void CancelAllNotifications() override;
  const std::vector<PendingNotification>& Pending() const override { return pending_; }
  void OnNotificationReceived(ReceivedHandler handler) override { received_ = std::move(handler); }

  // Shows, in delivery order, every pending notification due at `now`.
  void Deliver(DateTime now);

  // The frame's calls for the schedule file (now: seconds, any steady origin):
  // Tick writes a staged change when a second has passed since the last write
  // (or the back-off of a failed one), Flush now. Neither waits on the disk.
  void Tick(double now);
  void Flush();
  // Flush, then wait for the writes; true when the file holds the schedule.
  bool WaitIdle();
  // A change not yet handed to the writer, or its write failed.
  bool dirty() const;

  const std::vector<NotificationChannel>& channels() const { return channels_; }

 private:
  void Load();
  void Save();
  const NotificationChannel* ChannelOf(const Notification& notification) const;

  std::filesystem::path file_;
  std::unique_ptr<INotificationPresenter> presenter_;
  std::vector<NotificationChannel> channels_;
  std::vector<PendingNotification> pending_;
  ReceivedHandler received_;
  bool initialized_ = false;
  std::unique_ptr<SaveWriter> writer_;  // last: null without a file
};

}  // namespace engine
