#pragma once
#include <array>
#include <string>
#include <string_view>

namespace looks {

// The animations of the ball skeleton, for scene setups and tests. Every list
// here exists in the generated skeleton (a test checks it).
struct BallAnimationNames {
  // Track 0, one-shot; the ball picks the next at random when one completes.
  static constexpr std::array<std::string_view, 4> kIdles{"idle_breathe", "idle_blink", "idle_look", "idle_hop"};
  // One per track, looping.
  static constexpr std::array<std::string_view, 2> kCall{"call", "call_arms"};
  static constexpr std::array<std::string_view, 3> kWin{"win", "win_face", "win_arms"};
  // One-shot, ends within 2 s (the burst follows it 0.5 s later, the revive 2.5 s after death).
  static constexpr std::string_view kDie = "die";
  static constexpr std::string_view kJump = "jump";
  // The menu balls: one of each list on tracks 0, 1 and 2, looping; they key disjoint bones and slots.
  static constexpr std::array<std::string_view, 3> kBodies{"body_breathe", "body_bounce", "body_sway"};
  static constexpr std::array<std::string_view, 3> kEyes{"eyes_blink", "eyes_look", "eyes_wink"};
  static constexpr std::array<std::string_view, 3> kMouths{"mouth_smile", "mouth_talk", "mouth_grin"};
  // Looped on its own track by skins of the Included unlock type; keys only the sparkles.
  static constexpr std::string_view kPremiumPrefix = "ingame_premium_";

  static std::string Premium(std::string_view skin) { return std::string(kPremiumPrefix) + std::string(skin); }
};

}  // namespace looks
