/*
 * Trades a watched ad for coins: the ad button requests the ad, and its result closes this popup
 * and passes the amount to the menu's purchase popup. No balance is changed here. Each Initialized
 * call replaces the stored callback and refreshes the amount, while listeners are added once.
 */
#include "ui/popups/NotEnoughCoinPopup.h"

#include <string>
#include <utility>

#include "platform/object/WeakCall.h"
#include "player/Config.h"
#include "services/NetWorkHelper.h"
#include "ui/popups/ContainerZoom.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"

void NotEnoughCoinPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("adButton", adButton);
  f("closeButton", closeButton);
  f("adValue", adValue);
}

void NotEnoughCoinPopup::Initialized(Action callback) {
  _complete = std::move(callback);
  // The same constant is passed on in OnAdResult, so the amount offered and the amount handed over
  // cannot differ.
  if (adValue) adValue->SetText(std::to_string(Config::REWARDED_FREE_COIN));
  Register();
}

void NotEnoughCoinPopup::Register() {
  if (_isInit) return;
  _isInit = true;
  ContainerZoom::Register(*this, container);
  PopupButtons::OnClick(*this, adButton, [](NotEnoughCoinPopup& p) { p.WatchAd(); });
  PopupButtons::CloseOnClick(*this, closeButton);
}

void NotEnoughCoinPopup::WatchAd() {
  UiSounds::PlayClick();
  NetWorkHelper::ShowRewardedAdInMenu(kPlacement, {}, {}, engine::WeakCall(*this, &NotEnoughCoinPopup::OnAdResult));
}

void NotEnoughCoinPopup::OnAdResult(bool earned) {
  // An ad that earned nothing leaves the popup open, so the player can try again or close it.
  if (!earned) return;
  Close();
  if (MenuPopupController* popups = MenuPopupController::Instance())
    popups->ShowPurchaseSuccess(PurchaseType::FreeCoin, Config::REWARDED_FREE_COIN, [] {});
}
