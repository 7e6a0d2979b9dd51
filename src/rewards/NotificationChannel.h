#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The reminders' channels. A channel's id is the member's name; a
// notification's identifier is the member's number.
enum class NotificationChannel : int32_t { DefaultChannel = 0, ReminderChannel = 1, GameChannel = 2 };

std::string_view ChannelId(NotificationChannel channel);
// The member a channel id names; empty for any other text.
std::optional<NotificationChannel> ParseChannel(std::string_view id);
