#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/RemoteConfigValue.h"

// The economy and pacing numbers. Built-in defaults at every start; a fetched
// remote configuration overwrites them (ApplyRemote). Read the fields at the
// moment of use, never copy them at start-up, so a fetched value takes effect
// at its next use. Nothing here is saved.
class Config {
  // The built-in values, apart so that Reset restores exactly them.
  struct Default {
    static constexpr int64_t WIN_REWARD_COIN = 1000;         // coins: bonus for winning the current level
    static constexpr int64_t COIN_VALUE_IN_GAME = 100;       // coins: one coin picked in the current level or higher
    static constexpr int64_t REWARDED_FREE_COIN = 2000;      // coins: the not-enough-coins ad
    static constexpr int64_t REWARDED_FREE_LIFE = 3;         // lives: the lose-screen ad and ad hearts
    static constexpr int64_t REWARDED_MAGNET_DURATION = 90;  // seconds: an ad magnet
    static constexpr int64_t FREE_MAGNET_DURATION = 30;      // seconds: a plain magnet
    static constexpr float FREE_SPIN_COOLDOWN_HOURS = 8.0f;  // hours between free spins
    static constexpr int64_t SHOW_REVIEW_AFTER_LEVEL = 9;    // level number
    static constexpr int64_t SHOW_REWARD_AFTER_LEVEL = 7;    // level number
    static constexpr int64_t SHOW_GIFT_AFTER_LEVEL = 4;      // level number
    static constexpr int64_t SHOW_REVIEW_PER_LEVEL = 10;     // levels between review requests
    static constexpr int64_t BALL_MAX_MOVE_SPEED = 7;        // world units per second
    static constexpr const char* REWARDED_AD_UNIT_ID = "twinroll-rewarded-video";
  };

 public:
  Config() = delete;

  static inline int64_t WIN_REWARD_COIN = Default::WIN_REWARD_COIN;
  static inline int64_t COIN_VALUE_IN_GAME = Default::COIN_VALUE_IN_GAME;
  static inline int64_t REWARDED_FREE_COIN = Default::REWARDED_FREE_COIN;
  static inline int64_t REWARDED_FREE_LIFE = Default::REWARDED_FREE_LIFE;
  static inline int64_t REWARDED_MAGNET_DURATION = Default::REWARDED_MAGNET_DURATION;
  static inline int64_t FREE_MAGNET_DURATION = Default::FREE_MAGNET_DURATION;
  static inline float FREE_SPIN_COOLDOWN_HOURS = Default::FREE_SPIN_COOLDOWN_HOURS;
  static inline int64_t SHOW_REVIEW_AFTER_LEVEL = Default::SHOW_REVIEW_AFTER_LEVEL;
  static inline int64_t SHOW_REWARD_AFTER_LEVEL = Default::SHOW_REWARD_AFTER_LEVEL;
  static inline int64_t SHOW_GIFT_AFTER_LEVEL = Default::SHOW_GIFT_AFTER_LEVEL;
  static inline int64_t SHOW_REVIEW_PER_LEVEL = Default::SHOW_REVIEW_PER_LEVEL;
  static inline int64_t BALL_MAX_MOVE_SPEED = Default::BALL_MAX_MOVE_SPEED;
  static inline std::string REWARDED_AD_UNIT_ID = Default::REWARDED_AD_UNIT_ID;

  // The remote value under a key; Missing when the configuration holds none.
  using RemoteRead = std::function<engine::RemoteConfigValue(std::string_view key)>;

  // A remote key the game did not take, and why ("missing", "out of range ...").
  struct Refusal {
    std::string key;
    std::string reason;
  };

  // Copies the remote values into the fields of the same name, one by one in
  // the fixed remote order. The cooldown is read as an integer: whole hours.
  // A value that is missing, not of the field's kind, or outside what the game
  // can work with (the ranges in Config.cpp) leaves its field as it is:
  // a zero speed would stop the balls, a zero review step would divide by
  // nothing, a negative reward would take coins. Returns those refused, in order.
  static std::vector<Refusal> ApplyRemote(const RemoteRead& read);

  // Back to the built-in defaults, as at the start of a run.
  static void Reset();
};
