#include "ui/popups/MenuPopupController.h"

engine::Ref<MenuPopupController>& MenuPopupController::_instance() {
  static engine::Ref<MenuPopupController> instance;
  return instance;
}

void MenuPopupController::Awake() {
  if (!_instance()) _instance() = engine::Ref<MenuPopupController>(this);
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
}

void MenuPopupController::ShowWinPopup() { Open(winPopup, WhenOpen::Ignore); }

void MenuPopupController::ShowSkinPopup() { Open(skinPopup, WhenOpen::Ignore); }

void MenuPopupController::ShowCongratsPopup(const std::string&) { Open(congratsPopup, WhenOpen::Reopen); }

void MenuPopupController::ShowUnlockSkinsPopup(const std::vector<std::string>&, Action) {
  Open(congratsPopup, WhenOpen::Reopen);
}

void MenuPopupController::ShowPurchaseSuccess(PurchaseType, int64_t, Action) {
  Open(purchaseSuccessPopup, WhenOpen::Ignore);
}

void MenuPopupController::ShowSkinExpired() { Open(skinExpiredPopup, WhenOpen::Ignore); }

void MenuPopupController::ShowNotEnoughCoinPopup(Action) { Open(notEnoughCoinPopup, WhenOpen::Ignore); }

void MenuPopupController::ShowSpinPopup() { Open(spinPopup, WhenOpen::Ignore); }

void MenuPopupController::ShowPurchaseSuccessDoubleValue(PurchaseType, int64_t, Action) {
  Open(purchaseSuccessPopupWithDoubleValue, WhenOpen::Ignore);
}

void MenuPopupController::ShowMissionPopup() { Open(missionPopup, WhenOpen::Ignore); }

void MenuPopupController::ShowRatingPopup() { Open(ratingPopup, WhenOpen::Ignore); }

void MenuPopupController::ShowDailyGiftPopup() { Open(dailyGiftPopup, WhenOpen::Ignore); }

void MenuPopupController::ShowGiftPopup() { Open(giftPopup, WhenOpen::Ignore); }
