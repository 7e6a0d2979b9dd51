/*
 * Holds the skin list, checks it and answers questions about it. Validate stops at the first fault
 * and describes it in error; the lookups scan the list from the front, so catalogue order decides
 * which entry is found first. Find and FindLevelSkin return pointers into the list, while SkinsIn
 * returns copies.
 */
#include "rewards/SkinData.h"

#include <algorithm>
#include <limits>
#include <set>

#include "characters/looks/BallAnimationNames.h"
#include "platform/data/FieldVisitor.h"
#include "platform/math/Saturating.h"

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// What is wrong with one entry, or empty.
std::string EntryProblem(const SkinInfo& skin, const engine::SkeletonData& skeleton) {
  // One catalogue name stands for two skeleton skins: "Cat" needs both "Cat_1" and "Cat_2".
  for (const char* suffix : {"_1", "_2"})
    if (!skeleton.FindSkin(skin.skinName + suffix))
      return "the skeleton has no skin " + Quoted(skin.skinName + suffix);
  if (skin.unlockType == UnlockSkinType::Included) {
    const std::string showcase = looks::BallAnimationNames::Premium(skin.skinName);
    if (!skeleton.FindAnimation(showcase)) return "an Included skin needs the animation " + Quoted(showcase);
  }
  // With kLastLevel at 75, a Level skin set to 0 or 76 is refused.
  if (skin.unlockType == UnlockSkinType::Level && (skin.unlockValue < 1 || skin.unlockValue > SkinData::kLastLevel))
    return "field \"unlockValue\": a Level skin waits for a level from 1 to " + std::to_string(SkinData::kLastLevel) +
           ", got " + std::to_string(skin.unlockValue);
  // Reached by the other unlock types too, for which 0 is allowed.
  if (skin.unlockValue < 0) return "field \"unlockValue\": at least 0, got " + std::to_string(skin.unlockValue);
  return {};
}

}  // namespace

void SkinData::Fields(engine::data::FieldVisitor& f) {
  f("skeleton", skeleton);
  f("skins", skins);
  f("baseCoinValue", baseCoinValue);
  f("increaseValue", increaseValue);
}

bool SkinData::Validate(std::string& error) const {
  // Checked first because EntryProblem dereferences the skeleton below. The comma expression sets
  // the error and returns false in one statement.
  if (!skeleton) return (error = "field \"skeleton\": the ball skeleton that holds the skins is missing", false);
  if (baseCoinValue < 0) return (error = "field \"baseCoinValue\": a price is at least 0", false);
  if (increaseValue < 0) return (error = "field \"increaseValue\": a price never falls", false);
  std::set<std::string, std::less<>> seen;
  for (size_t i = 0; i < skins.size(); ++i) {
    // Must stay a reference: the level check below compares addresses, and a copy would differ
    // from its own entry.
    const SkinInfo& skin = skins[i];
    if (skin.skinName.empty())
      return (error = "field \"skins[" + std::to_string(i) + "].skinName\": a skin needs a name", false);
    // insert reports false in second when the name is already in the set.
    if (!seen.insert(skin.skinName).second) return (error = "skin " + Quoted(skin.skinName) + ": listed twice", false);
    std::string problem = EntryProblem(skin, *skeleton);
    // A win offers the first skin of its level only: a second would never be offered.
    const SkinInfo* first = skin.unlockType == UnlockSkinType::Level ? FindLevelSkin(skin.unlockValue) : nullptr;
    // The earliest entry for a level finds itself and passes. If entries 2 and 5 both wait for
    // level 10, entry 5 finds entry 2 and is refused. A problem found earlier is kept.
    if (problem.empty() && first && first != &skin)
      problem = "field \"unlockValue\": level " + std::to_string(skin.unlockValue) + " already offers skin " +
                Quoted(first->skinName);
    if (!problem.empty()) return (error = "skin " + Quoted(skin.skinName) + ": " + problem, false);
  }
  return true;
}

const SkinInfo* SkinData::Find(std::string_view skinName) const {
  const auto it = std::find_if(skins.begin(), skins.end(), [&](const SkinInfo& s) { return s.skinName == skinName; });
  // The pointer refers to an element of skins, so changing that list can invalidate it.
  return it == skins.end() ? nullptr : &*it;
}

bool SkinData::IsSkinPremium(std::string_view skinName) const {
  const SkinInfo* skin = Find(skinName);
  return skin && skin->unlockType == UnlockSkinType::Included;
}

std::vector<SkinInfo> SkinData::SkinsIn(LocationType location) const {
  std::vector<SkinInfo> out;
  // Entries are copied, so a tab can keep them without pointing into the catalogue.
  std::copy_if(skins.begin(), skins.end(), std::back_inserter(out),
               [location](const SkinInfo& s) { return s.location == location; });
  return out;
}

std::vector<std::string> SkinData::OwnedByEveryone() const {
  std::vector<std::string> out;
  // One test with "or" adds a skin once even when it is both Included and in the premium tab.
  for (const SkinInfo& s : skins)
    if (s.unlockType == UnlockSkinType::Included || s.location == LocationType::Premium) out.push_back(s.skinName);
  return out;
}

// Validate relies on this returning the earliest match to detect two skins on one level.
const SkinInfo* SkinData::FindLevelSkin(int level) const {
  const auto it = std::find_if(skins.begin(), skins.end(), [level](const SkinInfo& s) {
    return s.unlockType == UnlockSkinType::Level && s.unlockValue == level;
  });
  return it == skins.end() ? nullptr : &*it;
}

// Static and free of catalogue state, so PurchaseSkinTab can price from its own copies of the two
// numbers.
int64_t SkinData::PriceAfter(int64_t base, int64_t increase, int bought) {
  int64_t raise = 0;
  // Three bought at an increase of 50 raise a base of 100 to 250. An overflowing product returns
  // the largest value at once; SaturatingAdd does the same for the sum.
  if (__builtin_mul_overflow(static_cast<int64_t>(bought), increase, &raise)) return std::numeric_limits<int64_t>::max();
  return engine::SaturatingAdd(base, raise);
}
