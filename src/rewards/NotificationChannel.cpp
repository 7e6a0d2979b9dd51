/*
 * Translates channels to text ids and back by scanning one shared table, so the two directions
 * cannot disagree.
 */
#include "rewards/NotificationChannel.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<NotificationChannel, std::string_view>, 3> kIds{{
    {NotificationChannel::DefaultChannel, "DefaultChannel"},
    {NotificationChannel::ReminderChannel, "ReminderChannel"},
    {NotificationChannel::GameChannel, "GameChannel"},
}};

}  // namespace

std::string_view ChannelId(NotificationChannel channel) {
  for (const auto& [member, id] : kIds)
    if (member == channel) return id;
  // A value cast from a number outside the table, such as 3, ends here.
  return {};
}

std::optional<NotificationChannel> ParseChannel(std::string_view id) {
  // The match is exact, including case.
  for (const auto& [member, name] : kIds)
    if (name == id) return member;
  return std::nullopt;
}
