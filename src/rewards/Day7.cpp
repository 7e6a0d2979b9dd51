#include "rewards/Day7.h"

#include <string>
#include <utility>

#include "characters/looks/BallSkinViews.h"
#include "player/UserDataController.h"
#include "rewards/GiftPayout.h"
#include "ui/popups/PopupButtons.h"

namespace {

struct Sums {
  int coins = 0;
  int lives = 0;
  int skin = 0;  // the last skin gift's; 0: none
};

Sums SumOf(const DailyGift& day) {
  Sums sums;
  for (const Gift& gift : day.gifts) {
    if (gift.type == ItemType::Coin) sums.coins += gift.value;
    if (gift.type == ItemType::Heart) sums.lives += gift.value;
    if (gift.type == ItemType::Skin) sums.skin = gift.value;
  }
  return sums;
}

}  // namespace

void Day7::Fields(engine::data::FieldVisitor& f) {
  f("claimedObj", claimedObj);
  f("claimButtonObj", claimButtonObj);
  f("claimButton", claimButton);
  f("coinValue", coinValue);
  f("lifeValue", lifeValue);
  f("red", red);
  f("blue", blue);
}

void Day7::Init(const DailyGift& dailyGift, DailyGiftStatus status, Action claim) {
  _dailyGift = dailyGift;
  _claimAction = std::move(claim);
  Apply(status);
  if (!_isInit) {
    _isInit = true;
    PopupButtons::OnClick(*this, claimButton, [](Day7& panel) { panel.ClaimReward(); });
  }
  const Sums sums = SumOf(_dailyGift);
  if (coinValue) coinValue->SetInt(sums.coins);
  if (lifeValue) lifeValue->SetInt(sums.lives);
  looks::BallSkinViews::Dress(red, blue, std::to_string(sums.skin));
}

void Day7::Apply(DailyGiftStatus status) {
  _status = status;
  if (claimedObj) claimedObj->SetActive(status == DailyGiftStatus::Claimed);
  if (claimButtonObj) claimButtonObj->SetActive(status == DailyGiftStatus::Ready);
  if (claimButton) claimButton->SetInteractable(status == DailyGiftStatus::Ready);
}

// The skin, then the coins, then the lives: the reward popups queue, so each
// sum is paid once. A day without a skin or without coins or lives shows no
// popup for what it lacks. Claiming the last day reschedules no reminder.
void Day7::ClaimReward() {
  if (_status != DailyGiftStatus::Ready) return;
  const Sums sums = SumOf(_dailyGift);
  UserDataController::ClaimReward(kDay);
  if (_claimAction) _claimAction();
  if (sums.skin != 0) GiftPayout::Pay({ItemType::Skin, sums.skin});
  if (sums.coins != 0) GiftPayout::Pay({ItemType::Coin, sums.coins});
  if (sums.lives != 0) GiftPayout::Pay({ItemType::Heart, sums.lives});
  Apply(DailyGiftStatus::Claimed);
}
