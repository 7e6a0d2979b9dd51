/*
 * Checks the built-in settings and how remote values replace them. The settings are static and
 * shared by the whole process, so the fixture resets them around each test. Apply hands Config two
 * lookups backed by the maps, one for integers and one for texts, and records the keys asked for.
 * Tests fill the maps first, apply, then read the settings back.
 */
#include "player/Config.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct ConfigTest : ::testing::Test {
  void SetUp() override { Config::Reset(); }
  // Keeps values changed here from reaching later tests in the same process.
  void TearDown() override { Config::Reset(); }

  std::vector<std::string> keysRead;
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, int64_t, std::less<>> ints;
  std::map<std::string, std::string, std::less<>> texts;

  void Apply() {
    Config::ApplyRemote(
        [this](std::string_view key) -> std::optional<int64_t> {
          // Recorded before the lookup, so keys the maps lack appear in the list too.
          keysRead.emplace_back(key);
          const auto it = ints.find(key);
          // An empty optional means the key is absent, which differs from a value of 0.
          return it == ints.end() ? std::nullopt : std::optional(it->second);
        },
        [this](std::string_view key) -> std::optional<std::string> {
          keysRead.emplace_back(key);
          const auto it = texts.find(key);
          return it == texts.end() ? std::nullopt : std::optional(it->second);
        });
  }
};

TEST_F(ConfigTest, BuiltInDefaults) {
  const struct {
    const char* name;
    int64_t value, expected;
  } cases[] = {
      {"WIN_REWARD_COIN", Config::WIN_REWARD_COIN, 1000},
      {"COIN_VALUE_IN_GAME", Config::COIN_VALUE_IN_GAME, 100},
      {"REWARDED_FREE_COIN", Config::REWARDED_FREE_COIN, 2000},
      {"REWARDED_FREE_LIFE", Config::REWARDED_FREE_LIFE, 3},
      {"REWARDED_MAGNET_DURATION", Config::REWARDED_MAGNET_DURATION, 90},
      {"FREE_MAGNET_DURATION", Config::FREE_MAGNET_DURATION, 30},
      {"SHOW_REVIEW_AFTER_LEVEL", Config::SHOW_REVIEW_AFTER_LEVEL, 9},
      {"SHOW_REWARD_AFTER_LEVEL", Config::SHOW_REWARD_AFTER_LEVEL, 7},
      {"SHOW_GIFT_AFTER_LEVEL", Config::SHOW_GIFT_AFTER_LEVEL, 4},
      {"SHOW_REVIEW_PER_LEVEL", Config::SHOW_REVIEW_PER_LEVEL, 10},
      {"BALL_MAX_MOVE_SPEED", Config::BALL_MAX_MOVE_SPEED, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
  // The one float and the text do not fit the integer table. The text is only required not to be
  // empty.
  EXPECT_EQ(Config::FREE_SPIN_COOLDOWN_HOURS, 8.0f);
  EXPECT_FALSE(Config::REWARDED_AD_UNIT_ID.empty());
}

TEST_F(ConfigTest, RemoteValuesAreReadInTheFixedOrderUnderTheFieldNames) {
  const char* order[] = {"WIN_REWARD_COIN",         "COIN_VALUE_IN_GAME",      "REWARDED_MAGNET_DURATION",
                         "REWARDED_FREE_COIN",      "REWARDED_FREE_LIFE",      "FREE_MAGNET_DURATION",
                         "FREE_SPIN_COOLDOWN_HOURS", "SHOW_REVIEW_AFTER_LEVEL", "SHOW_REWARD_AFTER_LEVEL",
                         "SHOW_GIFT_AFTER_LEVEL",   "SHOW_REVIEW_PER_LEVEL",   "BALL_MAX_MOVE_SPEED"};
  // Consecutive values follow the read order, so two settings fed from each other's keys would
  // show up as swapped numbers.
  int64_t value = 101;
  for (const char* key : order) ints[key] = value++;
  // Replaces the 107 from the loop. This setting is a float but is read through the integer
  // lookup, so 24 arrives as 24.0.
  ints["FREE_SPIN_COOLDOWN_HOURS"] = 24;
  texts["REWARDED_AD_UNIT_ID"] = "unit-7";
  Apply();

  std::vector<std::string> expectedOrder(std::begin(order), std::end(order));
  // The text key is read last, after all twelve integers.
  expectedOrder.emplace_back("REWARDED_AD_UNIT_ID");
  EXPECT_EQ(keysRead, expectedOrder);
  EXPECT_EQ(Config::WIN_REWARD_COIN, 101);
  EXPECT_EQ(Config::COIN_VALUE_IN_GAME, 102);
  EXPECT_EQ(Config::REWARDED_MAGNET_DURATION, 103);
  EXPECT_EQ(Config::REWARDED_FREE_COIN, 104);
  EXPECT_EQ(Config::REWARDED_FREE_LIFE, 105);
  EXPECT_EQ(Config::FREE_MAGNET_DURATION, 106);
  EXPECT_EQ(Config::FREE_SPIN_COOLDOWN_HOURS, 24.0f);
  EXPECT_EQ(Config::SHOW_REVIEW_AFTER_LEVEL, 108);
  EXPECT_EQ(Config::SHOW_REWARD_AFTER_LEVEL, 109);
  EXPECT_EQ(Config::SHOW_GIFT_AFTER_LEVEL, 110);
  EXPECT_EQ(Config::SHOW_REVIEW_PER_LEVEL, 111);
  EXPECT_EQ(Config::BALL_MAX_MOVE_SPEED, 112);
  EXPECT_EQ(Config::REWARDED_AD_UNIT_ID, "unit-7");
}

TEST_F(ConfigTest, KeysTheRemoteLacksKeepTheirValuesAndResetRestoresDefaults) {
  ints["WIN_REWARD_COIN"] = 0;  // present, even as 0, is taken
  Apply();
  EXPECT_EQ(Config::WIN_REWARD_COIN, 0);
  EXPECT_EQ(Config::BALL_MAX_MOVE_SPEED, 7);
  EXPECT_EQ(Config::SHOW_REVIEW_PER_LEVEL, 10);
  EXPECT_EQ(Config::FREE_SPIN_COOLDOWN_HOURS, 8.0f);
  // A copy, so that it still holds the default after the setting is overwritten below.
  const std::string unit = Config::REWARDED_AD_UNIT_ID;
  EXPECT_FALSE(unit.empty());

  Config::REWARDED_AD_UNIT_ID = "changed";
  Config::FREE_SPIN_COOLDOWN_HOURS = 1.0f;
  // Has to undo both the remote 0 and the two values assigned directly.
  Config::Reset();
  EXPECT_EQ(Config::WIN_REWARD_COIN, 1000);
  EXPECT_EQ(Config::FREE_SPIN_COOLDOWN_HOURS, 8.0f);
  EXPECT_EQ(Config::REWARDED_AD_UNIT_ID, unit);
}

}  // namespace
