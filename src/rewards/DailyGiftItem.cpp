/*
 * Fills one calendar cell from a day's gifts and status, and pays the day out when its button is
 * tapped. Init keeps the gifts, the day number and the callback; Apply then turns the status into
 * visible parts, and ShowFirstGift draws the prize. A tap runs ClaimReward, which records the day,
 * pays its gifts and moves the cell to Claimed.
 */
#include "rewards/DailyGiftItem.h"

#include <string>
#include <utility>

#include "characters/looks/BallSkinViews.h"
#include "player/UserDataController.h"
#include "rewards/CustomNotification.h"
#include "rewards/GiftPayout.h"
#include "ui/popups/PopupButtons.h"

namespace {

void ShowCellPart(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void DailyGiftItem::Fields(engine::data::FieldVisitor& f) {
  f("claimedObj", claimedObj);
  f("dayObj", dayObj);
  f("claimButtonObj", claimButtonObj);
  f("claimButton", claimButton);
  f("skinObj", skinObj);
  f("coinObj", coinObj);
  f("heartObj", heartObj);
  f("valueText", valueText);
  f("red", red);
  f("blue", blue);
}

void DailyGiftItem::Init(const DailyGift& dailyGift, DailyGiftStatus status, int index, Action claim) {
  _dailyGift = dailyGift;
  _index = index;
  _claimAction = std::move(claim);
  Apply(status);
  // Init can run again on the same cell, so the click handler is attached once; otherwise one tap
  // would call ClaimReward several times.
  if (!_isInit) {
    _isInit = true;
    PopupButtons::OnClick(*this, claimButton, [](DailyGiftItem& cell) { cell.ClaimReward(); });
  }
  ShowFirstGift();
}

void DailyGiftItem::Apply(DailyGiftStatus status) {
  _status = status;
  ShowCellPart(dayObj, status == DailyGiftStatus::Wait);
  ShowCellPart(claimButtonObj, status == DailyGiftStatus::Ready);
  ShowCellPart(claimedObj, status == DailyGiftStatus::Claimed);
  if (claimButton) claimButton->SetInteractable(status == DailyGiftStatus::Ready);
}

// The cell shows the day's first gift only.
void DailyGiftItem::ShowFirstGift() {
  // All three icons go dark first, because the cell may have shown another prize type before.
  ShowCellPart(skinObj, false);
  ShowCellPart(coinObj, false);
  ShowCellPart(heartObj, false);
  if (_dailyGift.gifts.empty()) return;
  const Gift& gift = _dailyGift.gifts.front();
  const std::string value = std::to_string(gift.value);
  ShowCellPart(gift.type == ItemType::Skin ? skinObj : gift.type == ItemType::Heart ? heartObj : coinObj, true);
  if (valueText) valueText->SetText(gift.type == ItemType::Skin ? "" : value);
  if (gift.type == ItemType::Skin) looks::BallSkinViews::Dress(red, blue, value);
}

void DailyGiftItem::ClaimReward() {
  // Once Apply has set Claimed below, a repeated call stops here and pays nothing.
  if (_status != DailyGiftStatus::Ready) return;
  if (_claimAction) _claimAction();
  UserDataController::ClaimReward(_index);
  // Pays the whole day, including gifts the cell does not show.
  for (const Gift& gift : _dailyGift.gifts) GiftPayout::Pay(gift);
  if (CustomNotification* reminders = CustomNotification::Instance()) reminders->DailyRewardResetReminder(false);
  Apply(DailyGiftStatus::Claimed);
}
