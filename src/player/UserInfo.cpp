/*
 * Repairs a loaded player record in place and lists each repair as a line of text. Mend runs
 * through the fields, raising numbers that are below their lowest value, dropping repeated skins
 * and removing an impossible last win. An empty list means that nothing changed.
 */
#include "player/UserInfo.h"

#include <algorithm>
#include <set>

namespace {

// Raises value to least when below it, noting the change.
template <class T>
void AtLeast(std::string_view name, T& value, T least, std::vector<std::string>& mended) {
  if (value >= least) return;
  mended.push_back(std::string(name) + " was " + std::to_string(value) + "; set to " + std::to_string(least));
  value = least;
}

// Keeps the first of each name, in order.
void DropRepeats(std::string_view name, std::vector<std::string>& names, std::vector<std::string>& mended) {
  std::set<std::string> seen;
  // seen is captured by reference because remove_if may copy the predicate. insert reports false
  // for a name already met, so {"0", "19", "0"} becomes {"0", "19"}.
  const auto repeat = std::remove_if(names.begin(), names.end(), [&seen](const std::string& n) {
    return !seen.insert(n).second;
  });
  if (repeat == names.end()) return;
  mended.push_back(std::string(name) + " named a skin more than once; kept the first of each");
  names.erase(repeat, names.end());
}

}  // namespace

std::vector<std::string> UserInfo::Mend() {
  std::vector<std::string> mended;
  AtLeast("currentLevel", currentLevel, 1, mended);
  // The type is named because the literal 0 is an int and would clash with int64_t in deduction.
  AtLeast<int64_t>("totalLife", totalLife, 0, mended);
  AtLeast<int64_t>("coin", coin, 0, mended);
  if (lastLevel) {
    AtLeast<int64_t>("lastLevel.lastCoin", lastLevel->lastCoin, 0, mended);
    if (lastLevel->lastLevelWin < 1) {
      mended.push_back("lastLevel.lastLevelWin was " + std::to_string(lastLevel->lastLevelWin) +
                       "; the win of no level was dropped");
      // Drops the win's coins as well, and must stay after the last read of lastLevel.
      lastLevel.reset();
    }
  }
  AtLeast<int64_t>("magnetDuration", magnetDuration, 0, mended);
  AtLeast("numberSkinBought", numberSkinBought, 0, mended);
  DropRepeats("unlockSkin", unlockSkin, mended);
  for (auto& [skin, ads] : unlockProgress) AtLeast("unlockProgress." + skin, ads, 0, mended);
  AtLeast("tutorialStep", tutorialStep, 0, mended);
  if (spinInfo) AtLeast("spinInfo.totalSpinCount", spinInfo->totalSpinCount, 0, mended);
  return mended;
}
