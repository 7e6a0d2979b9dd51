// The reward data files: the shipped wheel, calendar and gift list load, and a
// bad one fails its load naming the file and the field.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/AssetDatabase.h"
#include "platform/storage/ScratchDir.h"
#include "rewards/DailyGiftData.h"
#include "rewards/GiftData.h"
#include "rewards/LuckySpinData.h"
#include "rewards/RewardPopupRegistration.h"

namespace {

class RewardDataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterRewardPopupComponents(); }

  // The error of loading `text` as data/Bad.json, empty when it loads.
  template <class T>
  std::string Load(const std::string& text) {
    // Each call writes over the same file and reads it with a new database, so no earlier text can
    // be answered from one already loaded.
    ScratchDir::Write(dir.path() / "data" / "Bad.json", text);
    engine::data::AssetDatabase assets((dir.path() / "").string());
    std::string error;
    return assets.Load<T>("data/Bad", error) ? "" : error;
  }
  // Builds a wheel from the given first prize and `count` plain coin prizes after it, so the
  // default of 7 makes 8 in all. The prize under test is data[0] in error messages.
  static std::string Prizes(const std::string& first, int count = 7) {
    std::string list = first;
    for (int i = 0; i < count; ++i) list += R"(, {"type": "Coin", "value": 100})";
    return R"({"type": "LuckySpinData", "data": [)" + list + "]}";
  }

  ScratchDir dir;
};

TEST_F(RewardDataTest, TheShippedFilesLoad) {
  // Built without a root of its own, so it reads the game's shipped assets rather than the scratch
  // directory.
  engine::data::AssetDatabase assets;
  std::string error;
  EXPECT_NE(assets.Load<LuckySpinData>("data/LuckySpinData", error), nullptr) << error;
  EXPECT_NE(assets.Load<DailyGiftData>("data/DailyGiftData", error), nullptr) << error;
  EXPECT_NE(assets.Load<GiftData>("data/GiftData", error), nullptr) << error;
}

TEST_F(RewardDataTest, ABadWheelFailsItsLoad) {
  // The first wheel is valid, and each later one breaks a single rule: no prize marked as first, a
  // marked one that can never be won, 6 + 1 = 7 prizes instead of 8, and a life prize of 0.
  const struct {
    std::string text, error;  // error empty: loads
  } cases[] = {
      {Prizes(R"({"type": "Skin", "value": 13, "isFirstReward": true})"), ""},
      {Prizes(R"({"type": "Coin", "value": 100})"), "the first prize marked isFirstReward must be one that can be won"},
      {Prizes(R"({"type": "Coin", "value": 5, "isFirstReward": true, "neverReward": true})"),
       "the first prize marked isFirstReward must be one that can be won"},
      {Prizes(R"({"type": "Coin", "value": 5, "isFirstReward": true})", 6), "the wheel holds 8 prizes, got 7"},
      {Prizes(R"({"type": "Heart", "value": 0, "isFirstReward": true})"),
       R"(field "data[0].value": coins and lives are more than 0, got 0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string error = Load<LuckySpinData>(c.text);
    if (c.error.empty()) {
      EXPECT_EQ(error, "");
    } else {
      // The message must name the file as well as the fault, so that a bad data file can be found
      // from the error alone.
      EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

TEST_F(RewardDataTest, ABadCalendarOrGiftListFailsItsLoad) {
  std::string days = R"({"gifts": [{"type": "Coin", "value": 1}]})";
  std::string six = days;
  // One day and five more make six, one short of the seven a calendar needs.
  for (int i = 0; i < 5; ++i) six += ", " + days;
  EXPECT_NE(Load<DailyGiftData>(R"({"type": "DailyGiftData", "data": [)" + six + "]}").find("7 days, got 6"),
            std::string::npos);
  // The seventh day makes the count right, so the error has to come from its empty gift list, at
  // index 6.
  EXPECT_NE(Load<DailyGiftData>(R"({"type": "DailyGiftData", "data": [)" + six + R"(, {"gifts": []}]})")
                .find(R"(field "data[6].gifts": a day gives at least one gift)"),
            std::string::npos);
  std::string gifts;
  // Four valid entries, each followed by a comma, so every text below must add a fifth to close
  // the list.
  for (const char* skin : {"1", "2", "3", "4"}) gifts += std::string(R"({"skinName": ")") + skin + R"("}, )";
  EXPECT_NE(Load<GiftData>(R"({"type": "GiftData", "giftList": [)" + gifts + R"({"skinName": "1"}]})")
                .find(R"(skin "1" listed twice)"),
            std::string::npos);
  // The added entry is the fifth, hence index 4 in the message.
  EXPECT_NE(Load<GiftData>(R"({"type": "GiftData", "giftList": [)" + gifts + R"({"skinName": "5", "unlockValue": 0}]})")
                .find(R"(field "giftList[4].unlockValue": a box takes at least 1 ad, got 0)"),
            std::string::npos);
  // The same four entries with a sound fifth do load, which shows that the two errors above come
  // from the added entry. It also shows that unlockValue may be left out.
  EXPECT_EQ(Load<GiftData>(R"({"type": "GiftData", "giftList": [)" + gifts + R"({"skinName": "5"}]})"), "");
}

}  // namespace
