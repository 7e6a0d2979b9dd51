/*
 * Opens the menu scene's popups by handing the shared Open a popup, a rule for the case that it is
 * already open, and a step that fills it. The double-value reward popup is the exception: rewards
 * arriving while it is busy go into a queue, and each finished closing opens the next one. The
 * queue is first in, first out, and lives only as long as this controller. With no popup open, the
 * back key can lead to the quit question.
 */
#include "ui/popups/MenuPopupController.h"

#include <utility>

#include "platform/app/Engine.h"
#include "platform/object/WeakCall.h"

void MenuPopupController::Awake() {
  // Registers this object as the one Instance returns; code elsewhere reaches the menu popups
  // through that.
  SceneInstance<MenuPopupController>::Claim(*this);
}

void MenuPopupController::Fields(engine::data::FieldVisitor& f) {
  PopupController::Fields(f);
  f("winPopup", winPopup);
  f("skinPopup", skinPopup);
  f("congratsPopup", congratsPopup);
  f("purchaseSuccessPopup", purchaseSuccessPopup);
  f("skinExpiredPopup", skinExpiredPopup);
  f("notEnoughCoinPopup", notEnoughCoinPopup);
  f("spinPopup", spinPopup);
  f("purchaseSuccessPopupWithDoubleValue", purchaseSuccessPopupWithDoubleValue);
  f("missionPopup", missionPopup);
  f("ratingPopup", ratingPopup);
  f("dailyGiftPopup", dailyGiftPopup);
  f("giftPopup", giftPopup);
  f("quitPopup", quitPopup);
}

void MenuPopupController::ShowWinPopup() {
  Open<WinPopup>(winPopup, WhenOpen::Ignore, [](WinPopup& popup) { popup.Initialized(); });
}

void MenuPopupController::ShowSkinPopup() {
  Open<SkinPopup>(skinPopup, WhenOpen::Ignore, [](SkinPopup& popup) { popup.Initialized(0); });
}

void MenuPopupController::ShowCongratsPopup(const std::string& skin) {
  // Reopen lets a second skin be shown over the first, where Ignore would drop it. The skin is
  // captured by reference, so the step may run only during this call and must not be stored.
  Open<CongratsPopup>(congratsPopup, WhenOpen::Reopen, [&skin](CongratsPopup& popup) { popup.Initialized(skin); });
}

void MenuPopupController::ShowUnlockSkinsPopup(const std::vector<std::string>& skins, Action callback) {
  Open<CongratsPopup>(congratsPopup, WhenOpen::Reopen,
                      [&](CongratsPopup& popup) { popup.Initialized(skins, 0, std::move(callback)); });
}

void MenuPopupController::ShowPurchaseSuccess(PurchaseType type, int64_t value, Action complete) {
  Open<PurchaseSuccessPopup>(purchaseSuccessPopup, WhenOpen::Ignore, [&](PurchaseSuccessPopup& popup) {
    // complete is moved out inside the step, so the step can deliver it only once; when Ignore
    // skips the opening, complete is not handed to the popup.
    popup.Initialized(type, value, std::move(complete));
  });
}

void MenuPopupController::ShowSkinExpired() {
  Open<SkinExpiredPopup>(skinExpiredPopup, WhenOpen::Ignore, [](SkinExpiredPopup& popup) { popup.Initialized(); });
}

void MenuPopupController::ShowNotEnoughCoinPopup(Action callback) {
  Open<NotEnoughCoinPopup>(notEnoughCoinPopup, WhenOpen::Ignore,
                           [&](NotEnoughCoinPopup& popup) { popup.Initialized(std::move(callback)); });
}

void MenuPopupController::ShowSpinPopup() {
  Open<SpinPopup>(spinPopup, WhenOpen::Ignore, [](SpinPopup& popup) { popup.Initialized(); });
}

void MenuPopupController::ShowPurchaseSuccessDoubleValue(PurchaseType type, int64_t value, Action complete) {
  PurchaseSuccessPopupWithDoubleValue* popup = purchaseSuccessPopupWithDoubleValue.get();
  // With no popup wired the reward is not queued either, since no closing would ever come to take
  // it out.
  if (!popup) return;
  QueuedReward reward{type, value, std::move(complete)};
  // The queue is checked as well as the popup, so a new reward cannot overtake waiting ones while
  // the popup is inactive. With A open, B and C are queued; closing A opens B, closing B opens C.
  if (popup->gameObject().activeSelf() || !_queuedRewards.empty()) {
    _queuedRewards.push_back(std::move(reward));
    return;
  }
  OpenDoubleValue(std::move(reward));
}

void MenuPopupController::OpenDoubleValue(QueuedReward reward) {
  PurchaseSuccessPopupWithDoubleValue* popup = purchaseSuccessPopupWithDoubleValue.get();
  if (!popup) return;
  // Set before opening, so that even the first reward's closing looks at the queue. The weak call
  // does nothing once this controller is gone.
  popup->closeCompleteAction = engine::WeakCall(*this, [](MenuPopupController& self) { self.OpenNextQueuedReward(); });
  // The reward has already left the queue here, so Ignore could lose it if the popup still counted
  // as open; Reopen shows it regardless.
  Open<PurchaseSuccessPopupWithDoubleValue>(
      purchaseSuccessPopupWithDoubleValue, WhenOpen::Reopen,
      [&](PurchaseSuccessPopupWithDoubleValue& p) { p.Initialized(reward.type, reward.value, std::move(reward.complete)); });
}

void MenuPopupController::OpenNextQueuedReward() {
  if (_queuedRewards.empty()) return;
  // Moved out before pop_front destroys the entry, and removed before opening, so the queue holds
  // just the rewards still waiting.
  QueuedReward next = std::move(_queuedRewards.front());
  _queuedRewards.pop_front();
  OpenDoubleValue(std::move(next));
}

void MenuPopupController::ShowMissionPopup() {
  Open<MissionPopup>(missionPopup, WhenOpen::Ignore, [](MissionPopup& popup) { popup.Initialized(); });
}

void MenuPopupController::ShowRatingPopup() {
  Open<RatingPopup>(ratingPopup, WhenOpen::Ignore, [](RatingPopup& popup) { popup.Initialized(); });
}

void MenuPopupController::ShowDailyGiftPopup() {
  Open<DailyGiftPopup>(dailyGiftPopup, WhenOpen::Ignore, [](DailyGiftPopup& popup) { popup.Initialized(); });
}

void MenuPopupController::ShowGiftPopup() {
  Open<GiftPopup>(giftPopup, WhenOpen::Ignore, [](GiftPopup& popup) { popup.Initialized(); });
}

void MenuPopupController::ShowQuitPopup() {
  Open<QuitPopup>(quitPopup, WhenOpen::Ignore, [](QuitPopup& popup) { popup.Initialized(); });
}

bool MenuPopupController::BackWithNoPopup() {
  // False leaves the key unhandled here. A missing quit popup counts the same as a platform that
  // may not quit, so the key is not swallowed with nothing shown.
  if (!engine().canQuit || !quitPopup) return false;
  ShowQuitPopup();
  return true;
}
