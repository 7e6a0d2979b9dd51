/*
 * Overwrites the game's tunable numbers with remote values, but only those that pass a check.
 * ApplyRemote walks the keys in a fixed order through a Reader, which fetches each value by
 * callback, tests its kind and range, and either yields it or records a refusal. A refusal affects
 * its own key alone: that field keeps its present value and the walk goes on. The fields are
 * static and shared by the whole program, and Reset puts the built-in values back.
 */
#include "player/Config.h"

#include <algorithm>
#include <cstdint>

namespace {

using engine::RemoteConfigValue;

// What the game can work with, per integer key. Rewards, durations and level
// numbers may be zero (no reward, no magnet, a popup never shown) but never
// negative; the cooldown and the review step are at least one; the speed stays
// where the levels can still be played. The upper ends keep sums of coins and
// times far from overflow.
struct Range {
  // Both ends are allowed values.
  int64_t min, max;
};
constexpr Range kCoins{0, 1'000'000};
constexpr Range kLives{0, 100};
constexpr Range kSeconds{0, 3600};
constexpr Range kLevel{0, 10'000};
constexpr Range kCooldownHours{1, 720};
constexpr Range kLevelStep{1, 10'000};
constexpr Range kBallSpeed{1, 20};
constexpr size_t kMaxAdUnitLength = 128;

// Holds references to the callback and the refusal list, so it must not outlive either;
// ApplyRemote keeps it as a local beside them.
class Reader {
 public:
  Reader(const Config::RemoteRead& read, std::vector<Config::Refusal>& refused) : read_(read), refused_(refused) {}

  // Yields the number only if it is an integer inside the range. With kBallSpeed, 20 is accepted,
  // while 0 is refused as "out of range: 0 (from 1 to 20)".
  std::optional<int64_t> Integer(std::string_view key, Range range) {
    const RemoteConfigValue value = read_(key);
    const std::optional<int64_t> n = value.AsInteger();
    if (!n) return Refuse(key, Kind(value, "an integer"));
    if (*n < range.min || *n > range.max)
      return Refuse(key, "out of range: " + std::to_string(*n) + " (from " + std::to_string(range.min) + " to " +
                             std::to_string(range.max) + ")");
    return n;
  }

  // Writes the field only on success, so a refused key leaves it untouched.
  void Take(std::string_view key, Range range, int64_t& field) {
    if (const auto n = Integer(key, range)) field = *n;
  }

  // An ad unit identifier: printable ASCII without blanks, as networks issue them.
  std::optional<std::string> AdUnit(std::string_view key) {
    const RemoteConfigValue value = read_(key);
    std::optional<std::string> text = value.AsText();
    if (!text) return Refuse(key, Kind(value, "a text"));
    if (text->empty()) return Refuse(key, "empty");
    if (text->size() > kMaxAdUnitLength) return Refuse(key, "longer than " + std::to_string(kMaxAdUnitLength) + " characters");
    // The bounds shut out the space (0x20), the control characters below it and delete (0x7f);
    // bytes above that, such as those of UTF-8 sequences, fail as well.
    const bool printable = std::all_of(text->begin(), text->end(), [](char c) { const auto u = static_cast<unsigned char>(c); return u > 0x20 && u < 0x7f; });
    if (!printable) return Refuse(key, "holds blanks or characters that are not printable ASCII");
    return text;
  }

 private:
  // Keeps an absent key apart from one of the wrong kind, so the reason tells which of the two
  // happened.
  static std::string Kind(const RemoteConfigValue& value, const char* expected) {
    if (value.kind() == RemoteConfigValue::Kind::Missing) return "missing";
    return std::string("not ") + expected + " but " + value.Describe();
  }

  // Returns nullopt so that Integer and AdUnit can record the reason and leave in one statement,
  // although their optionals hold different types.
  std::nullopt_t Refuse(std::string_view key, std::string reason) {
    refused_.push_back({std::string(key), std::move(reason)});
    return std::nullopt;
  }

  const Config::RemoteRead& read_;
  std::vector<Config::Refusal>& refused_;
};

}  // namespace

std::vector<Config::Refusal> Config::ApplyRemote(const RemoteRead& read) {
  std::vector<Refusal> refused;
  Reader r(read, refused);
  r.Take("WIN_REWARD_COIN", kCoins, WIN_REWARD_COIN);
  r.Take("COIN_VALUE_IN_GAME", kCoins, COIN_VALUE_IN_GAME);
  r.Take("REWARDED_MAGNET_DURATION", kSeconds, REWARDED_MAGNET_DURATION);
  r.Take("REWARDED_FREE_COIN", kCoins, REWARDED_FREE_COIN);
  r.Take("REWARDED_FREE_LIFE", kLives, REWARDED_FREE_LIFE);
  r.Take("FREE_MAGNET_DURATION", kSeconds, FREE_MAGNET_DURATION);
  // Take writes only to int64_t fields and this one is a float, hence the separate conversion.
  // Whole hours up to 720 are exact in a float.
  if (const auto hours = r.Integer("FREE_SPIN_COOLDOWN_HOURS", kCooldownHours))
    FREE_SPIN_COOLDOWN_HOURS = static_cast<float>(*hours);
  r.Take("SHOW_REVIEW_AFTER_LEVEL", kLevel, SHOW_REVIEW_AFTER_LEVEL);
  r.Take("SHOW_REWARD_AFTER_LEVEL", kLevel, SHOW_REWARD_AFTER_LEVEL);
  r.Take("SHOW_GIFT_AFTER_LEVEL", kLevel, SHOW_GIFT_AFTER_LEVEL);
  r.Take("SHOW_REVIEW_PER_LEVEL", kLevelStep, SHOW_REVIEW_PER_LEVEL);
  r.Take("BALL_MAX_MOVE_SPEED", kBallSpeed, BALL_MAX_MOVE_SPEED);
  if (auto id = r.AdUnit("REWARDED_AD_UNIT_ID")) REWARDED_AD_UNIT_ID = std::move(*id);
  return refused;
}

// Every field that ApplyRemote can change needs a line here; one left out would keep its fetched
// value after a reset.
void Config::Reset() {
  WIN_REWARD_COIN = Default::WIN_REWARD_COIN;
  COIN_VALUE_IN_GAME = Default::COIN_VALUE_IN_GAME;
  REWARDED_FREE_COIN = Default::REWARDED_FREE_COIN;
  REWARDED_FREE_LIFE = Default::REWARDED_FREE_LIFE;
  REWARDED_MAGNET_DURATION = Default::REWARDED_MAGNET_DURATION;
  FREE_MAGNET_DURATION = Default::FREE_MAGNET_DURATION;
  FREE_SPIN_COOLDOWN_HOURS = Default::FREE_SPIN_COOLDOWN_HOURS;
  SHOW_REVIEW_AFTER_LEVEL = Default::SHOW_REVIEW_AFTER_LEVEL;
  SHOW_REWARD_AFTER_LEVEL = Default::SHOW_REWARD_AFTER_LEVEL;
  SHOW_GIFT_AFTER_LEVEL = Default::SHOW_GIFT_AFTER_LEVEL;
  SHOW_REVIEW_PER_LEVEL = Default::SHOW_REVIEW_PER_LEVEL;
  BALL_MAX_MOVE_SPEED = Default::BALL_MAX_MOVE_SPEED;
  REWARDED_AD_UNIT_ID = Default::REWARDED_AD_UNIT_ID;
}
