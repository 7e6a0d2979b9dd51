/*
 * Offers a random skin on a pair of preview balls and puts it on the real ones when taken. Start
 * picks the name, and OnValueChange dresses the previews from it. A touch leads to Take, directly
 * or after a rewarded ad, and Take passes the same name to the level's balls.
 */
#include "level_elements/pickups/TrySkin.h"

#include <algorithm>

#include "characters/CharacterController.h"
#include "level/GamePlayController.h"
#include "level_elements/pickups/PickupSupport.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "player/UserDataController.h"
#include "services/NetWorkHelper.h"

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void EraseFirst(std::vector<std::string>& names, const std::string& name) {
  if (auto first = std::find(names.begin(), names.end(), name); first != names.end()) names.erase(first);
}

void Dress(const engine::Ref<engine::SkeletonAnimation>& view, const std::string& skin) {
  if (!view) return;
  // The initial skin is applied when the view is initialised, so it must be set before the forced
  // Initialize that follows.
  view->SetInitialSkin(skin);
  view->Initialize(true);
}

}  // namespace

void TrySkin::Start() {
  pickups::StartHover(transform());
  // Must come before OnValueChange, which builds both preview skins from the name chosen here.
  ChooseSkin();
  OnValueChange();
}

void TrySkin::ChooseSkin() {
  const std::vector<std::string> all = GetAllSkinName();
  const std::vector<std::string>& unlocked = UserDataController::GetTotalUnlockSKins();
  std::vector<std::string> candidates;
  // Skin names come in pairs, one per ball, so repeats are dropped to give each locked skin the
  // same chance.
  for (const std::string& name : all)
    if (!Contains(unlocked, name) && !Contains(candidates, name)) candidates.push_back(name);
  if (candidates.empty()) candidates = all;
  // With no skeleton data there is nothing to choose from, and trySkinName keeps the value it was
  // loaded with.
  if (candidates.empty()) return;
  // Relies on the integer Range leaving out its upper bound: three candidates give index 0, 1 or
  // 2.
  trySkinName = candidates[static_cast<size_t>(engine().random().Range(0, static_cast<int>(candidates.size())))];
}

std::vector<std::string> TrySkin::GetAllSkinName() const {
  std::vector<std::string> names;
  if (!skeletonRed || !skeletonRed->skeletonData) return names;
  // "5_1" and "5_2" both become "5". A name without "_" is kept whole, because find then returns
  // npos and substr runs to the end.
  for (const std::string& skin : skeletonRed->skeletonData->SkinNames()) names.push_back(skin.substr(0, skin.find('_')));
  EraseFirst(names, "default");
  EraseFirst(names, "0");
  return names;
}

void TrySkin::OnValueChange() {
  Dress(skeletonRed, trySkinName + "_1");
  Dress(skeletonBlue, trySkinName + "_2");
}

void TrySkin::TriggerEnter(const std::string&, engine::Transform&) {
  if (adsItem) {
    pickups::CancelControlledMove();
    engine::Ref<TrySkin> self(this);
    NetWorkHelper::ShowRewardedAdInGame("Rewarded_TrySkinInGame", {}, {}, [self](bool result) {
      if (result && self) self->Take();
    });
  } else {
    Take();
  }
  pickups::PlayOnce(audio);
}

void TrySkin::Take() {
  ActiveSkin();
  gameObject().SetActive(false);
}

// For this level only: the player record is not touched.
void TrySkin::ActiveSkin() {
  const GamePlayController* level = GamePlayController::Instance();
  if (!level) return;
  // Pointers to the two Refs let one loop serve both balls, and either may be empty.
  for (const auto* ball : {&level->red, &level->blue})
    if (*ball) (*ball)->TrySkin(trySkinName);
}

void TrySkin::Fields(engine::data::FieldVisitor& f) {
  ObjectTrigger::Fields(f);
  f("trySkinName", trySkinName);
  f("audio", audio);
  f("skeletonRed", skeletonRed);
  f("skeletonBlue", skeletonBlue);
  f("adsItem", adsItem);
}
