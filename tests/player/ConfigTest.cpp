/*
 * Feeds Config a table of made-up remote values and checks which fields change, which keep their
 * built-in numbers and what reason is given for each refusal. A test fills the values table, then
 * Apply hands Config::ApplyRemote a lookup that notes each key asked for and stores the refusals
 * it returns. The results are read straight from Config's static fields, so one test could spoil
 * the next; the fixture resets them on both sides of a test. Reset must come before a second Apply
 * as well, since an accepted value stays in its field until then.
 */
#include "player/Config.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct ConfigTest : ::testing::Test {
  // Config's fields outlive the fixture object, so they are put back before the test, whatever ran
  // earlier, and again after it for tests of other fixtures in the same process.
  void SetUp() override { Config::Reset(); }
  void TearDown() override { Config::Reset(); }

  // Grows with each Apply and is not emptied between calls, so its order can be compared as a
  // whole only in a test that applies once.
  std::vector<std::string> keysRead;
  // The transparent std::less<> lets find take the string_view that ApplyRemote passes, without
  // building a std::string for each lookup.
  std::map<std::string, engine::RemoteConfigValue, std::less<>> values;
  std::vector<Config::Refusal> refused;

  void Int(const std::string& key, int64_t v) { values[key] = engine::RemoteConfigValue::Integer(v); }
  void Text(const std::string& key, std::string v) { values[key] = engine::RemoteConfigValue::Text(std::move(v)); }

  void Apply() {
    // Each call replaces the earlier refusals, so ReasonFor speaks of the latest Apply alone.
    refused = Config::ApplyRemote([this](std::string_view key) {
      keysRead.emplace_back(key);
      const auto it = values.find(key);
      // A default-made value stands for a key the remote does not have. It differs from Integer(0)
      // and Text(""), which count as present: 0 can be accepted, and an empty text is refused as
      // "empty" instead of "missing".
      return it == values.end() ? engine::RemoteConfigValue() : it->second;
    });
  }

  std::string ReasonFor(std::string_view key) const {
    for (const auto& r : refused)
      if (r.key == key) return r.reason;
    // An empty string means the key was not refused. The expected reasons are not empty, so a
    // value accepted by mistake fails the comparison.
    return {};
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
  EXPECT_EQ(Config::FREE_SPIN_COOLDOWN_HOURS, 8.0f);
  // Just its presence is checked, so the built-in id can change without touching this test.
  EXPECT_FALSE(Config::REWARDED_AD_UNIT_ID.empty());
}

TEST_F(ConfigTest, RemoteValuesAreReadInTheFixedOrderUnderTheFieldNames) {
  const char* order[] = {"WIN_REWARD_COIN",         "COIN_VALUE_IN_GAME",      "REWARDED_MAGNET_DURATION",
                         "REWARDED_FREE_COIN",      "REWARDED_FREE_LIFE",      "FREE_MAGNET_DURATION",
                         "FREE_SPIN_COOLDOWN_HOURS", "SHOW_REVIEW_AFTER_LEVEL", "SHOW_REWARD_AFTER_LEVEL",
                         "SHOW_GIFT_AFTER_LEVEL",   "SHOW_REVIEW_PER_LEVEL",   "BALL_MAX_MOVE_SPEED"};
  // In range for every key: level numbers and steps from 1, the speed up to 20.
  int64_t value = 1;
  // Each key gets its position as its value, from 1 for WIN_REWARD_COIN to 12 for
  // BALL_MAX_MOVE_SPEED. As the numbers differ, a value that lands in the wrong field shows up
  // below.
  for (const char* key : order) Int(key, value++);
  // Replaces the 7 the loop gave this key. The remote sends whole hours, while the field is a
  // float, so 24 must arrive as 24.0f.
  Int("FREE_SPIN_COOLDOWN_HOURS", 24);
  Text("REWARDED_AD_UNIT_ID", "unit-7");
  Apply();
  EXPECT_TRUE(refused.empty());

  // The ad unit is the one text among the thirteen keys and is read last. The comparison also
  // fails if a key is read twice or left out.
  std::vector<std::string> expectedOrder(std::begin(order), std::end(order));
  expectedOrder.emplace_back("REWARDED_AD_UNIT_ID");
  EXPECT_EQ(keysRead, expectedOrder);
  EXPECT_EQ(Config::WIN_REWARD_COIN, 1);
  EXPECT_EQ(Config::COIN_VALUE_IN_GAME, 2);
  EXPECT_EQ(Config::REWARDED_MAGNET_DURATION, 3);
  EXPECT_EQ(Config::REWARDED_FREE_COIN, 4);
  EXPECT_EQ(Config::REWARDED_FREE_LIFE, 5);
  EXPECT_EQ(Config::FREE_MAGNET_DURATION, 6);
  EXPECT_EQ(Config::FREE_SPIN_COOLDOWN_HOURS, 24.0f);
  EXPECT_EQ(Config::SHOW_REVIEW_AFTER_LEVEL, 8);
  EXPECT_EQ(Config::SHOW_REWARD_AFTER_LEVEL, 9);
  EXPECT_EQ(Config::SHOW_GIFT_AFTER_LEVEL, 10);
  EXPECT_EQ(Config::SHOW_REVIEW_PER_LEVEL, 11);
  EXPECT_EQ(Config::BALL_MAX_MOVE_SPEED, 12);
  EXPECT_EQ(Config::REWARDED_AD_UNIT_ID, "unit-7");
}

TEST_F(ConfigTest, KeysTheRemoteLacksKeepTheirValuesAndResetRestoresDefaults) {
  Int("WIN_REWARD_COIN", 0);  // present, even as 0, is taken
  Apply();
  // Thirteen keys are read and one is present, which leaves twelve refusals.
  EXPECT_EQ(refused.size(), 12u);  // every other key, each named
  EXPECT_EQ(ReasonFor("BALL_MAX_MOVE_SPEED"), "missing");
  EXPECT_EQ(ReasonFor("REWARDED_AD_UNIT_ID"), "missing");
  EXPECT_EQ(Config::WIN_REWARD_COIN, 0);
  EXPECT_EQ(Config::BALL_MAX_MOVE_SPEED, 7);
  EXPECT_EQ(Config::SHOW_REVIEW_PER_LEVEL, 10);
  EXPECT_EQ(Config::FREE_SPIN_COOLDOWN_HOURS, 8.0f);
  // The key was missing in Apply, so this is still the built-in id. It is kept here to compare
  // with after Reset, without writing the id into the test.
  const std::string unit = Config::REWARDED_AD_UNIT_ID;
  EXPECT_FALSE(unit.empty());

  Config::REWARDED_AD_UNIT_ID = "changed";
  Config::FREE_SPIN_COOLDOWN_HOURS = 1.0f;
  Config::Reset();
  EXPECT_EQ(Config::WIN_REWARD_COIN, 1000);
  EXPECT_EQ(Config::FREE_SPIN_COOLDOWN_HOURS, 8.0f);
  EXPECT_EQ(Config::REWARDED_AD_UNIT_ID, unit);
}

// A refused value keeps its field and is named with why; the keys around it still apply.
TEST_F(ConfigTest, IllTypedOrOutOfRangeValuesKeepTheirFieldsWhileTheRestApply) {
  using V = engine::RemoteConfigValue;
  // Many rows sit one step past a limit, such as 3601 against a top of 3600 or 0 against a bottom
  // of 1, so a limit moved by one is noticed. The reason text is compared whole, with both ends of
  // the range in it.
  const struct {
    const char* key;
    V value;
    const char* reason;
  } cases[] = {
      {"WIN_REWARD_COIN", V::Integer(-1), "out of range: -1 (from 0 to 1000000)"},
      {"COIN_VALUE_IN_GAME", V::Text("100"), "not an integer but a text"},
      {"REWARDED_MAGNET_DURATION", V::Integer(3601), "out of range: 3601 (from 0 to 3600)"},
      {"REWARDED_FREE_COIN", V::Other("a fraction"), "not an integer but a fraction"},
      {"REWARDED_FREE_LIFE", V::Integer(101), "out of range: 101 (from 0 to 100)"},
      {"FREE_MAGNET_DURATION", V::Integer(-30), "out of range: -30 (from 0 to 3600)"},
      {"FREE_SPIN_COOLDOWN_HOURS", V::Integer(0), "out of range: 0 (from 1 to 720)"},
      {"SHOW_REVIEW_AFTER_LEVEL", V::Integer(-9), "out of range: -9 (from 0 to 10000)"},
      {"SHOW_REVIEW_PER_LEVEL", V::Integer(0), "out of range: 0 (from 1 to 10000)"},
      {"BALL_MAX_MOVE_SPEED", V::Integer(0), "out of range: 0 (from 1 to 20)"},
      {"REWARDED_AD_UNIT_ID", V::Text(""), "empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Each row starts from defaults and an empty table, so an earlier row's values cannot help it.
    // Keys absent from the table are refused as "missing" too, which is why the reason is looked
    // up by key and the refusals are not counted.
    Config::Reset();
    values.clear();
    values[c.key] = c.value;
    Int("SHOW_GIFT_AFTER_LEVEL", 6);  // a good neighbour
    Apply();
    EXPECT_EQ(ReasonFor(c.key), c.reason);
    EXPECT_EQ(Config::SHOW_GIFT_AFTER_LEVEL, 6);
  }

  // Now all the bad values arrive in one Apply. The good neighbour must still go from 4 to 6,
  // which shows that a run of refusals does not stop the reading.
  Config::Reset();
  values.clear();
  for (const auto& c : cases) values[c.key] = c.value;
  Int("SHOW_GIFT_AFTER_LEVEL", 6);
  Apply();
  EXPECT_EQ(Config::WIN_REWARD_COIN, 1000);
  EXPECT_EQ(Config::COIN_VALUE_IN_GAME, 100);
  EXPECT_EQ(Config::REWARDED_FREE_COIN, 2000);
  EXPECT_EQ(Config::FREE_SPIN_COOLDOWN_HOURS, 8.0f);
  EXPECT_EQ(Config::SHOW_REVIEW_PER_LEVEL, 10);
  EXPECT_EQ(Config::BALL_MAX_MOVE_SPEED, 7);
  EXPECT_FALSE(Config::REWARDED_AD_UNIT_ID.empty());
  EXPECT_EQ(Config::SHOW_GIFT_AFTER_LEVEL, 6);
}

TEST_F(ConfigTest, TheAdUnitMustBeOnePrintableWordOfSaneLength) {
  const struct {
    std::string id;
    bool taken;
  } cases[] = {
      {"ca-app-pub-0000000000000000/1111111111", true},
      {"unit with blanks", false},
      {"unit\nnext", false},
      {"unit\x01", false},
      {"\xc3\xbcnit", false},  // not ASCII
      {std::string(128, 'u'), true},
      {std::string(129, 'u'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Config::Reset();
    Text("REWARDED_AD_UNIT_ID", c.id);
    Apply();
    // After a refusal the field holds the built-in id, which differs from the refused text, so
    // equality tells whether the id was taken. The longest id accepted has 128 characters; 129 is
    // refused.
    EXPECT_EQ(Config::REWARDED_AD_UNIT_ID == c.id, c.taken);
  }
}

}  // namespace
