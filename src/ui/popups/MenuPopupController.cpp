#include "ui/popups/MenuPopupController.h"

#include <utility>

#include "platform/app/Engine.h"

void MenuPopupController::Awake() {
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
  Open<CongratsPopup>(congratsPopup, WhenOpen::Reopen, [&skin](CongratsPopup& popup) { popup.Initialized(skin); });
}

void MenuPopupController::ShowUnlockSkinsPopup(const std::vector<std::string>& skins, Action callback) {
  Open<CongratsPopup>(congratsPopup, WhenOpen::Reopen,
                      [&](CongratsPopup& popup) { popup.Initialized(skins, 0, std::move(callback)); });
}

void MenuPopupController::ShowPurchaseSuccess(PurchaseType type, int64_t value, Action complete) {
  Open<PurchaseSuccessPopup>(purchaseSuccessPopup, WhenOpen::Ignore, [&](PurchaseSuccessPopup& popup) {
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

void MenuPopupController::ShowSpinPopup() { Open(spinPopup, WhenOpen::Ignore); }

void MenuPopupController::ShowPurchaseSuccessDoubleValue(PurchaseType type, int64_t value, Action complete) {
  Open<PurchaseSuccessPopupWithDoubleValue>(
      purchaseSuccessPopupWithDoubleValue, WhenOpen::Ignore,
      [&](PurchaseSuccessPopupWithDoubleValue& popup) { popup.Initialized(type, value, std::move(complete)); });
}

void MenuPopupController::ShowMissionPopup() { Open(missionPopup, WhenOpen::Ignore); }

void MenuPopupController::ShowRatingPopup() {
  Open<RatingPopup>(ratingPopup, WhenOpen::Ignore, [](RatingPopup& popup) { popup.Initialized(); });
}

void MenuPopupController::ShowDailyGiftPopup() { Open(dailyGiftPopup, WhenOpen::Ignore); }

void MenuPopupController::ShowGiftPopup() { Open(giftPopup, WhenOpen::Ignore); }

void MenuPopupController::ShowQuitPopup() {
  Open<QuitPopup>(quitPopup, WhenOpen::Ignore, [](QuitPopup& popup) { popup.Initialized(); });
}

bool MenuPopupController::BackWithNoPopup() {
  if (!engine().canQuit || !quitPopup) return false;
  ShowQuitPopup();
  return true;
}
