/*
 * Checks the gift catalogue and reports the first broken rule in the error text, naming the field.
 */
#include "rewards/GiftData.h"

#include <set>

bool GiftData::Validate(std::string& error) const {
  // More entries than boxes are fine, since the popup draws from them.
  if (giftList.size() < kBoxes)
    return (error = "field \"giftList\": the popup shows " + std::to_string(kBoxes) + " boxes, got " +
                    std::to_string(giftList.size()) + " gifts",
            false);
  // Progress and ownership are looked up by skin name, so two entries with one name would share
  // both.
  std::set<std::string> seen;
  for (size_t i = 0; i < giftList.size(); ++i) {
    const GiftInfo& gift = giftList[i];
    const std::string at = "field \"giftList[" + std::to_string(i) + "]";
    if (gift.skinName.empty()) return (error = at + ".skinName\": a gift needs a skin", false);
    if (!seen.insert(gift.skinName).second) return (error = at + ".skinName\": skin \"" + gift.skinName + "\" listed twice", false);
    if (gift.unlockValue < 1)
      return (error = at + ".unlockValue\": a box takes at least 1 ad, got " + std::to_string(gift.unlockValue), false);
  }
  return true;
}
