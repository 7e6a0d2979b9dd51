/*
 * Runs one gift box: its look, its ad counter, its buttons and its sliding doors. Init copies the
 * entry, reads progress and ownership from the player record, redraws the box and puts the doors
 * back in their closed place. OpenDoor later slides them away. A rewarded ad adds progress through
 * WatchAd, and both the last needed ad and the claim button end in Receive, which unlocks and
 * selects the skin.
 */
#include "rewards/GiftItem.h"

#include <algorithm>
#include <array>
#include <string>

#include "characters/looks/BallSkinViews.h"
#include "platform/app/Engine.h"
#include "platform/object/WeakCall.h"
#include "platform/ui/RectTransform.h"
#include "player/UserDataController.h"
#include "services/NetWorkHelper.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"

namespace {

// The skins whose showcase animation plays in the box.
constexpr std::array<std::string_view, 4> kShowcased = {"10", "12", "19", "20"};

// Takes a raw pointer so that a part not set in the scene is simply skipped.
void ShowBoxPart(const engine::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

float DoorX(const engine::Ref<engine::ui::Image>& image) {
  return image ? image->transform().localPosition().x : 0.0f;
}

}  // namespace

void GiftItem::Fields(engine::data::FieldVisitor& f) {
  f("bg", bg);
  f("front", front);
  f("door1", door1);
  f("door2", door2);
  f("normalBg", normalBg);
  f("normalFront", normalFront);
  f("normalDoor1", normalDoor1);
  f("normalDoor2", normalDoor2);
  f("specialBg", specialBg);
  f("specialFront", specialFront);
  f("specialDoor1", specialDoor1);
  f("specialDoor2", specialDoor2);
  f("specialEffect", specialEffect);
  f("claimedObj", claimedObj);
  f("numberText", numberText);
  f("red", red);
  f("blue", blue);
  f("watchAdButton", watchAdButton);
  f("claimButton", claimButton);
}

void GiftItem::Init(const GiftInfo& info, bool firstOpen) {
  if (!_isInit) {
    _isInit = true;
    // The closed places are read once, before OpenDoor has moved anything; reading them on a later
    // Init could take an open door's place for the closed one.
    _door1ClosedX = DoorX(door1);
    _door2ClosedX = DoorX(door2);
    PopupButtons::OnClick(*this, watchAdButton, [](GiftItem& box) { box.WatchAd(); });
    PopupButtons::OnClick(*this, claimButton, [](GiftItem& box) { box.Claim(); });
  }
  // Must come before the Show calls, which read the skin name, target and look from this copy.
  _item = info;
  const int progress = UserDataController::GetUnlockProgress(_item.skinName);
  ShowProgress(progress);
  ShowButtons(progress);
  ShowLook();
  ShowSkin();
  // Closed doors wait for OpenDoor; otherwise the box stands open.
  for (auto [door, x] : {std::pair{door1.get(), _door1ClosedX}, std::pair{door2.get(), _door2ClosedX}}) {
    if (!door) continue;
    // A slide still running from an earlier opening would keep moving the door after its place is
    // reset.
    engine().tweens().Kill(door->transform());
    engine::Vec3 at = door->transform().localPosition();
    at.x = x;
    door->transform().SetLocalPosition(at);
    ShowBoxPart(door, firstOpen);
  }
}

void GiftItem::ShowProgress(int progress) {
  // With 1 ad watched of 3 the text reads "1/3".
  if (numberText) numberText->SetText(std::to_string(progress) + "/" + std::to_string(_item.unlockValue));
}

// Owned (here or anywhere else): the claimed mark; complete: claim; else: watch an ad.
void GiftItem::ShowButtons(int progress) {
  const bool owned = UserDataController::IsSkinUnlock(_item.skinName);
  // Ownership wins over progress: a skin owned from elsewhere shows the claimed mark even at 0/3.
  // When not owned, 2/3 gives the ad button and 3/3 the claim button.
  const bool complete = !owned && progress >= _item.unlockValue;
  if (claimedObj) claimedObj->SetActive(owned);
  ShowBoxPart(claimButton.get(), complete);
  ShowBoxPart(watchAdButton.get(), !owned && !complete);
}

void GiftItem::ShowLook() {
  const bool special = _item.isSpecial;
  // Pairs each image with the sprite for the chosen look, by pointer, so that one loop can assign
  // all four.
  const std::pair<engine::ui::Image*, const engine::TextureRef*> parts[] = {
      {bg.get(), special ? &specialBg : &normalBg},
      {front.get(), special ? &specialFront : &normalFront},
      {door1.get(), special ? &specialDoor1 : &normalDoor1},
      {door2.get(), special ? &specialDoor2 : &normalDoor2}};
  for (auto [image, sprite] : parts)
    if (image) image->sprite = *sprite;
  if (specialEffect) specialEffect->SetActive(special);
}

void GiftItem::ShowSkin() {
  looks::BallSkinViews::Dress(red, blue, _item.skinName);
  // Other skins keep just what Dress has set up.
  if (std::find(kShowcased.begin(), kShowcased.end(), _item.skinName) == kShowcased.end()) return;
  // The showcase loops on track 1, so it plays over whatever runs on track 0. Skin "12" plays
  // "ingame_premium_12".
  for (engine::SkeletonGraphic* view : {red.get(), blue.get()})
    if (view) view->SetAnimation(1, "ingame_premium_" + _item.skinName, true);
}

void GiftItem::OpenDoor() {
  // Both doors slide at the same time, each to its own fixed x.
  for (auto [door, x] : {std::pair{door1.get(), kDoor1OpenX}, std::pair{door2.get(), kDoor2OpenX}}) {
    if (!door) continue;
    // The door has to be visible before it slides, as Init hides it unless this is the first
    // opening.
    ShowBoxPart(door, true);
    // Out of the box they would lie over its neighbours: they go once open.
    engine().tweens().LocalMoveX(door->transform(), x, kDoorDuration).OnComplete(
        engine::WeakCall(*door, [](engine::ui::Image& d) { d.gameObject().SetActive(false); }));
  }
}

void GiftItem::WatchAd() {
  UiSounds::PlayClick();
  // The ad's result arrives later, when the box may be gone; the weak call then drops it.
  NetWorkHelper::ShowRewardedAdInMenu(kAdPlacement, {}, {}, engine::WeakCall(*this, [](GiftItem& box, bool earned) {
                                        // An ad that earned no reward leaves the counter as it
                                        // was.
                                        if (!earned) return;
                                        UserDataController::UnlockProgress(box._item.skinName);
                                        // Read back from the record, so the text and the test
                                        // below use the stored count.
                                        const int progress = UserDataController::GetUnlockProgress(box._item.skinName);
                                        box.ShowProgress(progress);
                                        // The buttons keep their state until the popup opens again.
                                        if (progress == box._item.unlockValue) box.Receive();
                                      }));
}

void GiftItem::Claim() {
  UiSounds::PlayClick();
  Receive();
}

// Unlocks the skin before selecting it, then announces it if the menu's popup controller exists.
void GiftItem::Receive() {
  UserDataController::UnlockSkin(_item.skinName);
  UserDataController::UpdateSelectedSkin(_item.skinName);
  if (MenuPopupController* popups = MenuPopupController::Instance()) popups->ShowUnlockSkinsPopup({_item.skinName}, {});
}
