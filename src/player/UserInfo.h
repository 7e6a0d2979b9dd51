#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/RecordVisitor.h"
#include "player/DailyRewardInfo.h"
#include "player/LastLevelInfo.h"
#include "player/SpinInfo.h"

// The persisted player record. Only UserDataController reads and writes it.
// Saved field by field under these names, in this order.
struct UserInfo {
  int currentLevel = 1;                      // highest level reached
  int64_t totalLife = 3;                     // lives (hearts)
  int64_t coin = 0;
  std::optional<LastLevelInfo> lastLevel;    // from a win until the menu has counted it
  int64_t magnetDuration = 0;                // seconds still to run, never below 0
  std::string currentSkin = "0";             // the skin the player chose
  std::optional<std::string> demoSkin;       // the trial skin; none or empty: no trial
  int numberSkinBought = 0;                  // skins bought with coins
  std::vector<std::string> unlockSkin{"0", "19", "20"};  // owned skins, in unlock order, no duplicates
  std::vector<std::string> watchAdToUnlockSkin;          // kept in the record, never used
  std::map<std::string, int> unlockProgress;             // rewarded ads watched toward each skin
  int tutorialStep = 0;                      // tutorial steps finished
  std::optional<SpinInfo> spinInfo;          // made by the first spin operation that needs it
  std::optional<DailyRewardInfo> dailyRewardInfo;  // made with a new record
  std::vector<int> giftItem;                 // catalogue positions of the level gifts drawn for this player
  bool rate = false;                         // rated from the rating popup

  void Fields(engine::RecordVisitor& f) {
    f("currentLevel", currentLevel);
    f("totalLife", totalLife);
    f("coin", coin);
    f("lastLevel", lastLevel);
    f("magnetDuration", magnetDuration);
    f("currentSkin", currentSkin);
    f("demoSkin", demoSkin);
    f("numberSkinBought", numberSkinBought);
    f("unlockSkin", unlockSkin);
    f("watchAdToUnlockSkin", watchAdToUnlockSkin);
    f("unlockProgress", unlockProgress);
    f("tutorialStep", tutorialStep);
    f("spinInfo", spinInfo);
    f("dailyRewardInfo", dailyRewardInfo);
    f("giftItem", giftItem);
    f("rate", rate);
  }
  // Puts back in range the values no game can hold (a level below 1, negative
  // coins, lives, times or counts, a won level below 1, a skin owned twice) and
  // says what it changed, one line per field; everything else stays as loaded.
  // A level beyond the shipped ones is kept: levels added later stay reached.
  std::vector<std::string> Mend();

  friend bool operator==(const UserInfo&, const UserInfo&) = default;
};
