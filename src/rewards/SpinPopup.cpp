/*
 * Runs the wheel from button to prize. Initialized picks the free or the count-down look and
 * builds the slots. FreeSpin and AdSpin count the spin first and then call Roll, which chooses the
 * prize before the wheel moves and turns it to that slot; ShowResult hands the prize to a popup
 * when the turn ends. The index into the wheel's data ties the steps together: it sets a slot's
 * angle, the end of the turn and the prize paid.
 */
#include "rewards/SpinPopup.h"

#include <cmath>
#include <string>

#include "core/Extended.h"
#include "level/SpawnTemplate.h"
#include "platform/app/Engine.h"
#include "platform/object/WeakCall.h"
#include "platform/routines/RoutineWait.h"
#include "player/UserDataController.h"
#include "rewards/ButtonLook.h"
#include "rewards/CustomNotification.h"
#include "rewards/LuckySpinButton.h"
#include "rewards/SpinCountDown.h"
#include "services/NetWorkHelper.h"
#include "sound/SoundMenuController.h"
#include "ui/popups/ContainerZoom.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"

void SpinPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("data", data);
  f("item", item);
  f("timeRemain", timeRemain);
  f("spinRemain", spinRemain);
  f("closeButton", closeButton);
  f("adSpinButton", adSpinButton);
  f("freeSpinButton", freeSpinButton);
  f("normalColor", normalColor);
  f("coolDownColor", coolDownColor);
  f("rollObj", rollObj);
}

void SpinPopup::Initialized() {
  Register();
  if (UserDataController::IsSpinAvailable())
    SetFreeSpinAvailable();
  else
    SetOnCountDown();
  CreateSlots();
}

void SpinPopup::Register() {
  if (_isInit) return;
  _isInit = true;
  ContainerZoom::Register(*this, container);
  PopupButtons::CloseOnClick(*this, closeButton);
  PopupButtons::OnClick(*this, adSpinButton, [](SpinPopup& p) { p.AdSpin(); });
  PopupButtons::OnClick(*this, freeSpinButton, [](SpinPopup& p) { p.FreeSpin(); });
}

// A skin prize the player owns already becomes 2000 coins, in the wheel's data,
// for the rest of the run.
void SpinPopup::CreateSlots() {
  // Slots of an earlier opening go first, as Initialized builds the whole wheel each time.
  Extended::RemoveAllChild(rollObj.get());
  itemList.clear();
  if (!data || !rollObj) return;
  for (size_t i = 0; i < data->data.size(); ++i) {
    SpinItemData& prize = data->data[i];
    // Both flags are carried over, so the slot keeps its part in the draw. ChoosePrize and
    // ShowResult read the same data, so the prize paid is the one shown.
    if (prize.type == ItemType::Skin && UserDataController::IsSkinUnlock(std::to_string(prize.value)))
      prize = {ItemType::Coin, kOwnedSkinCoins, prize.isFirstReward, prize.neverReward};
    engine::GameObject* slot = SpawnTemplate(engine::Ref<engine::Object>(item.get()), scene(), {}, rollObj.get());
    SpinItem* view = slot ? slot->GetComponent<SpinItem>() : nullptr;
    // A slot that fails to appear leaves a gap, as the angle comes from i. itemList then has fewer
    // entries than the data, and its positions no longer match prize indexes.
    if (!view) continue;
    slot->transform().SetLocalPosition({});
    slot->transform().SetLocalScale(engine::Vec3{1.0f, 1.0f, 1.0f});
    // Slot 0 stands at 90 degrees, slot 1 at 135, slot 2 at 180; eight slots fill the circle.
    slot->transform().SetLocalRotation(kFirstSlotAngle + kSlotAngle * static_cast<float>(i));
    view->Init(prize);
    itemList.emplace_back(*view);
  }
}

void SpinPopup::SetFreeSpinAvailable() {
  engine().routines().KillAll(*this);
  if (timeRemain) timeRemain->gameObject().SetActive(false);
  ButtonLook::SetEnabled(freeSpinButton, true);
  if (spinRemain) {
    spinRemain->SetText(kFreeSpinText);
    spinRemain->color = normalColor;
  }
}

void SpinPopup::SetOnCountDown() {
  ButtonLook::SetEnabled(freeSpinButton, false);
  if (spinRemain) {
    spinRemain->SetText(kFreeSpinText);
    spinRemain->color = coolDownColor;
  }
  if (timeRemain) {
    timeRemain->gameObject().SetActive(true);
    timeRemain->color = coolDownColor;
  }
  // The old count-down is stopped before a new one starts, so that two routines never write the
  // same text.
  engine().routines().KillAll(*this);
  engine().routines().Run(*this, CountDown(), kCountDownTag);
}

engine::Routine SpinPopup::CountDown() {
  // Read once per routine; a later free spin starts a new routine through SetOnCountDown, which
  // reads it again.
  const engine::DateTime last = UserDataController::GetLastSpinTime();
  while (true) {
    // Worked out from the clock on each pass instead of counted down, so late wake-ups do not add
    // up to an error.
    const int64_t remaining = SpinCountDown::Remaining(last, UserDataController::Now());
    if (timeRemain) timeRemain->SetText(SpinCountDown::Format(remaining));
    if (remaining <= 0) {
      SetFreeSpinAvailable();
      co_return;
    }
    co_await engine::RoutineWait::Seconds(1.0);
  }
}

// No click sound: the wheel's ticks are the sound of a free spin.
void SpinPopup::FreeSpin() {
  if (spinning() || !UserDataController::IsSpinAvailable()) return;
  // Must come before Roll, because ChoosePrize looks at the total to recognise the first spin.
  UserDataController::Spin(true);
  Roll();
  if (CustomNotification* reminders = CustomNotification::Instance()) reminders->SetLuckySpinReminder();
  SetOnCountDown();
  if (LuckySpinButton* button = LuckySpinButton::Instance()) button->CheckTime();
}

void SpinPopup::AdSpin() {
  if (spinning()) return;
  UiSounds::PlayClick();
  NetWorkHelper::ShowRewardedAdInMenu(kAdPlacement, {}, {}, engine::WeakCall(*this, [](SpinPopup& self, bool earned) {
                                        // Checked again because a free spin may have started while
                                        // the ad was running. An ad spin leaves the free spin's
                                        // count-down alone.
                                        if (!earned || self.spinning()) return;
                                        if (self.adSpinButton) self.adSpinButton->SetInteractable(false);
                                        UserDataController::Spin(false);
                                        self.Roll();
                                      }));
}

// The count of spins includes this one: the player's first spin finds 1.
int SpinPopup::ChoosePrize() {
  if (!data || data->data.empty()) return -1;
  const std::vector<SpinItemData>& prizes = data->data;
  // On the first spin the first flagged entry wins, even if it is also marked neverReward. With no
  // flagged entry the normal draw follows.
  if (UserDataController::GetTotalSpin() == 1)
    for (size_t i = 0; i < prizes.size(); ++i)
      if (prizes[i].isFirstReward) return static_cast<int>(i);
  // Holds indexes into the data, not prizes: if entries 0 and 3 of five are never won, it is {1,
  // 2, 4}, and drawing position 1 gives slot 2.
  std::vector<int> winnable;
  for (size_t i = 0; i < prizes.size(); ++i)
    if (!prizes[i].neverReward) winnable.push_back(static_cast<int>(i));
  if (winnable.empty()) return -1;
  // Drawing again after a never-won prize is the same as drawing among the others.
  return winnable[static_cast<size_t>(engine().random().Range(0, static_cast<int>(winnable.size())))];
}

// Ten to eleven turns clockwise from wherever the wheel stands, ending with the
// prize's slot under the pointer.
void SpinPopup::Roll() {
  const int index = ChoosePrize();
  if (index < 0 || !rollObj) return;
  // fmod keeps the sign, so a wheel left at -3735 gives -135 and is set to 225, the same position.
  // Starting from 0 to 360 keeps every roll at ten turns or more.
  const float standing = std::fmod(rollObj->localRotation(), 360.0f);
  rollObj->SetLocalRotation(standing < 0.0f ? standing + 360.0f : standing);
  // Taken after the angle is brought into range; the old value would make the first Tick measure a
  // jump that nobody saw.
  _tickReference = rollObj->localRotation();
  // Undoes the slot's own offset. Slot 3 stands at 225 degrees; an end of -3735 is ten turns and
  // 135 degrees more, which brings it to 90, under the pointer.
  const float end = -kSpinTurns - kSlotAngle * static_cast<float>(index);
  // spinning() reads this tween, so it is what blocks another spin during the roll.
  _spin = engine().tweens()
              .LocalRotate(*rollObj, end, kSpinDuration, engine::RotateMode::FastBeyond360)
              .SetEase(engine::Ease::InOutCubic)
              .OnUpdate(engine::WeakCall(*this, [](SpinPopup& self) { self.Tick(); }))
              .OnComplete(engine::WeakCall(*this, [index](SpinPopup& self) { self.ShowResult(index); }));
}

void SpinPopup::Tick() {
  // At most one tick per update: a frame that moves the wheel 100 degrees passes two slot widths
  // but sounds once, and counting restarts from there.
  if (!rollObj || std::fabs(rollObj->localRotation() - _tickReference) < kSlotAngle) return;
  _tickReference = rollObj->localRotation();
  if (SoundMenuController* sound = SoundMenuController::Instance()) sound->PlaySpinSound();
}

void SpinPopup::ShowResult(int index) {
  // Done before the checks below, so the ad button comes back even when no popup can be shown.
  if (adSpinButton) adSpinButton->SetInteractable(true);
  MenuPopupController* popups = MenuPopupController::Instance();
  if (!popups || !data || index >= static_cast<int>(data->data.size())) return;
  const SpinItemData& prize = data->data[static_cast<size_t>(index)];
  // The value is a skin's name in the first case and an amount in the other two.
  switch (prize.type) {
    case ItemType::Skin: popups->ShowCongratsPopup(std::to_string(prize.value)); break;
    case ItemType::Coin: popups->ShowPurchaseSuccessDoubleValue(PurchaseType::FreeCoin, prize.value, {}); break;
    case ItemType::Heart: popups->ShowPurchaseSuccessDoubleValue(PurchaseType::FreeLife, prize.value, {}); break;
  }
}
