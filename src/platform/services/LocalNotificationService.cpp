/*
 * Keeps a list of pending notifications and hands over those whose time has come. The constructor
 * reads the list from the file; after that Schedule, CancelAllNotifications and Deliver change it
 * in memory and stage the whole list with the writer, which Tick, Flush and WaitIdle drive.
 * Deliver has to be called with the current time, as nothing here runs by itself. With an empty
 * path there is no writer, and the list lasts as long as the object.
 */
#include "platform/services/LocalNotificationService.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/data/JsonParse.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/SaveDisk.h"
#include "platform/storage/SaveWriter.h"

namespace engine {
namespace {

constexpr const char* kStaged = "schedule";  // the writer's one record: the whole file

// A missing identifier is written as null, which PendingFromJson reads back as none.
data::Json PendingToJson(const PendingNotification& p) {
  const Notification& n = p.notification;
  data::Json entry = {{"title", n.title},
                      {"body", n.body},
                      {"group", n.group},
                      {"deliveryTime", n.deliveryTime.ToText()},
                      {"reschedule", p.reschedule}};
  entry["identifier"] = n.identifier ? data::Json(*n.identifier) : data::Json(nullptr);
  return entry;
}

// A missing or ill-typed text reads as empty, so a damaged title or body does not cost the whole
// entry.
std::string EntryText(const data::Json& entry, const char* key) {
  const auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Empty for an entry that is not a notification (no readable delivery time).
std::optional<PendingNotification> PendingFromJson(const data::Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const std::optional<DateTime> when = DateTime::Parse(EntryText(entry, "deliveryTime"));
  if (!when) return std::nullopt;
  PendingNotification p;
  p.notification = {EntryText(entry, "title"), EntryText(entry, "body"), EntryText(entry, "group"), *when, std::nullopt};
  const auto id = entry.find("identifier");
  if (id != entry.end() && id->is_number_integer()) {
    const auto v = id->get<int64_t>();
    // Checked before narrowing, so a number that is too large does not turn into another
    // identifier: 3000000000 does not fit a 32-bit int, and the entry is kept without one.
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
      p.notification.identifier = static_cast<int>(v);
  }
  const auto reschedule = entry.find("reschedule");
  // Anything but a JSON true, including a missing key, reads as false.
  p.reschedule = reschedule != entry.end() && reschedule->is_boolean() && reschedule->get<bool>();
  return p;
}

}  // namespace

LocalNotificationService::LocalNotificationService(std::filesystem::path file,
                                                   std::unique_ptr<INotificationPresenter> presenter)
    : LocalNotificationService(std::move(file), std::move(presenter), SaveDisk::Atomic()) {}

LocalNotificationService::LocalNotificationService(std::filesystem::path file,
                                                   std::unique_ptr<INotificationPresenter> presenter, SaveDisk& disk)
    : file_(std::move(file)), presenter_(std::move(presenter)) {
  // Load only fills pending_; nothing is staged until a later change calls Save.
  Load();
  if (file_.empty()) return;
  writer_ = std::make_unique<SaveWriter>(
      SaveWriter::WholeFile(file_, disk, kStaged),
      [](const std::string& line) { std::cerr << "notifications: " << line << '\n'; }, file_.filename().string());
}

LocalNotificationService::~LocalNotificationService() = default;

void LocalNotificationService::Tick(double now) {
  if (writer_) writer_->Tick(now);
}

void LocalNotificationService::Flush() {
  if (writer_) writer_->Flush();
}

// Without a file there is nothing to wait for, which counts as success.
bool LocalNotificationService::WaitIdle() { return !writer_ || writer_->WaitIdle(); }

bool LocalNotificationService::dirty() const { return writer_ && writer_->dirty(); }

void LocalNotificationService::Initialize(std::vector<NotificationChannel> channels) {
  // Replaces the earlier channels, so pointers obtained from ChannelOf before this call are no
  // longer valid.
  channels_ = std::move(channels);
  initialized_ = true;
}

std::optional<Notification> LocalNotificationService::CreateNotification() const {
  if (!initialized_) return std::nullopt;
  return Notification{};
}

void LocalNotificationService::Schedule(const Notification& notification, bool reschedule) {
  // Identifiers are not compared: two notifications with the same one both stay pending.
  pending_.push_back({notification, reschedule});
  Save();
}

void LocalNotificationService::CancelAllNotifications() {
  pending_.clear();
  Save();
}

void LocalNotificationService::Deliver(DateTime now) {
  std::vector<PendingNotification> due;
  // A delivery time equal to now is due. The same test copies and then erases, so the two steps
  // pick the same entries.
  const auto isDue = [now](const PendingNotification& p) { return p.notification.deliveryTime <= now; };
  std::copy_if(pending_.begin(), pending_.end(), std::back_inserter(due), isDue);
  // Leaves before Save, so a call with nothing due stages no write.
  if (due.empty()) return;
  // The due entries leave the list and the change is staged before anyone is told. The loop below
  // runs over its own copy, so received_ may schedule or cancel without disturbing it; what it
  // schedules waits for the next Deliver.
  std::erase_if(pending_, isDue);
  Save();
  // Earliest first: entries for 10:05 and 10:00, both due at 10:06, are presented 10:00 first.
  // Equal times keep the order in which they were scheduled.
  std::stable_sort(due.begin(), due.end(), [](const PendingNotification& a, const PendingNotification& b) {
    return a.notification.deliveryTime < b.notification.deliveryTime;
  });
  for (const PendingNotification& p : due) {
    if (presenter_) presenter_->Present(p.notification, ChannelOf(p.notification));
    if (received_) received_(p.notification);
  }
}

// Matches the notification's group to a channel's id and gives null when none fits. The pointer
// refers into channels_.
const NotificationChannel* LocalNotificationService::ChannelOf(const Notification& notification) const {
  const auto it = std::find_if(channels_.begin(), channels_.end(),
                               [&](const NotificationChannel& c) { return c.id == notification.group; });
  return it == channels_.end() ? nullptr : &*it;
}

void LocalNotificationService::Load() {
  if (file_.empty()) return;
  std::error_code ec;
  // A missing file is the normal first run and is not logged. The link itself is examined, so a
  // dangling one counts as present and goes on to the read.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) return;
  std::string error;
  const std::optional<std::string> text = AtomicFile::Read(file_, error);
  data::Json json;
  if (!text || !data::ParseJson(*text, json, error) || !json.is_object()) {
    // The error is empty when the text parsed but was not an object, hence the substitute wording.
    std::cerr << "notifications: " << file_.filename().string() << ' ' << (error.empty() ? "is not a schedule" : error)
              << "; starting with none pending\n";
    return;
  }
  const auto list = json.find("pending");
  if (list == json.end() || !list->is_array()) return;
  // An unreadable entry is left out and the others are kept.
  for (const data::Json& entry : *list)
    if (std::optional<PendingNotification> p = PendingFromJson(entry)) pending_.push_back(std::move(*p));
}

// Stages the complete list, not the change, so pending_ must be up to date before the call.
void LocalNotificationService::Save() {
  if (!writer_) return;
  data::Json list = data::Json::array();
  for (const PendingNotification& p : pending_) list.push_back(PendingToJson(p));
  writer_->Stage(kStaged, data::Json{{"pending", std::move(list)}});
}

}  // namespace engine
