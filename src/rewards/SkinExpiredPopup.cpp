/*
 * Offers the selected skin once its trial is over. Initialized wires the buttons, keeps the skin's
 * name and catalogue entry, and fills the view; from then on the handlers work from the kept name.
 * Buying and closing both clear the demo skin, refresh the menu balls and close the popup. The ad
 * route loads the current level instead and leaves the demo skin set.
 */
#include "rewards/SkinExpiredPopup.h"

#include <limits>

#include "level/LoadSceneController.h"
#include "platform/app/Engine.h"
#include "platform/object/WeakCall.h"
#include "player/CoinController.h"
#include "player/UserDataController.h"
#include "services/NetWorkHelper.h"
#include "ui/popups/ContainerZoom.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"
#include "ui/scenes/MenuScene.h"

namespace {

void RefreshMenuBalls() {
  if (MenuScene* menu = MenuScene::Instance()) menu->UpdateBall();
}

}  // namespace

void SkinExpiredPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("closeButton", closeButton);
  f("buyByCoinButton", buyByCoinButton);
  f("tryButton", tryButton);
  f("coinValue", coinValue);
  f("red", red);
  f("blue", blue);
  f("skinData", skinData);
}

void SkinExpiredPopup::Initialized() {
  Register();
  _skinName = UserDataController::GetSelectedSkin();
  const SkinInfo* info = skinData ? skinData->Find(_skinName) : nullptr;
  // Kept as a copy; it stays empty when there is no catalogue or the name is not in it, and then
  // no coin offer is shown.
  _skinInfo = info ? std::optional<SkinInfo>(*info) : std::nullopt;
  for (auto [view, suffix] : {std::pair{red.get(), "_1"}, std::pair{blue.get(), "_2"}}) {
    if (!view) continue;
    // The two balls use separate skins named after the same base: "7" gives "7_1" for red and
    // "7_2" for blue. The name is set before Initialize runs.
    view->SetInitialSkin(_skinName + suffix);
    view->Initialize();
  }
  const bool forCoins = _skinInfo && _skinInfo->unlockType == UnlockSkinType::Coin;
  if (buyByCoinButton) buyByCoinButton->gameObject().SetActive(forCoins);
  if (forCoins && coinValue) coinValue->SetText(std::to_string(Price()));
}

void SkinExpiredPopup::Register() {
  // Initialized may run more than once on the same popup; the flag keeps the handlers from being
  // registered a second time.
  if (_isInit) return;
  _isInit = true;
  ContainerZoom::Register(*this, container);
  PopupButtons::OnClick(*this, closeButton, [](SkinExpiredPopup& p) { p.CloseByButton(); });
  PopupButtons::OnClick(*this, buyByCoinButton, [](SkinExpiredPopup& p) { p.BuyByCoin(); });
  PopupButtons::OnClick(*this, tryButton, [](SkinExpiredPopup& p) { p.Try(); });
}

// The price follows from how many skins were bought so far, not from which skin this is, so it can
// change after any purchase.
int64_t SkinExpiredPopup::Price() const {
  // No catalogue: nothing can be afforded.
  if (!skinData) return std::numeric_limits<int64_t>::max();
  return skinData->CoinPrice(UserDataController::GetBoughSkinNumber());
}

void SkinExpiredPopup::BuyByCoin() {
  UiSounds::PlayClick();
  // Read once, before BoughtSkin can change the count behind it, so the amount checked is the
  // amount spent.
  const int64_t price = Price();
  // A balance equal to the price is enough. On a shortage this same method is handed over as the
  // callback, so a later call starts again with a fresh price and balance.
  if (UserDataController::GetCurrentCoin() < price) {
    if (MenuPopupController* popups = MenuPopupController::Instance())
      popups->ShowNotEnoughCoinPopup(engine::WeakCall(*this, &SkinExpiredPopup::BuyByCoin));
    return;
  }
  if (MenuPopupController* popups = MenuPopupController::Instance()) popups->ShowUnlockSkinsPopup({_skinName}, {});
  CoinController::Spend(price);
  UserDataController::BoughtSkin(_skinName);
  UserDataController::UpdateSelectedSkin(_skinName);
  UserDataController::ClearDemoSkin();
  // Comes after the purchase, the selection and the end of the trial are recorded, so the menu is
  // refreshed from the new state.
  RefreshMenuBalls();
  Close();
}

void SkinExpiredPopup::Try() {
  UiSounds::PlayClick();
  NetWorkHelper::ShowRewardedAdInMenu(kTryPlacement, {}, {}, engine::WeakCall(*this, &SkinExpiredPopup::OnTryResult));
}

void SkinExpiredPopup::OnTryResult(bool earned) {
  // A false result changes nothing: the popup stays open and the player can still buy, try again
  // or close.
  if (!earned) return;
  LoadSceneController::LoadLevel(engine(), UserDataController::GetCurrentLevel());
}

void SkinExpiredPopup::CloseByButton() {
  UiSounds::PlayClick();
  UserDataController::ClearDemoSkin();
  RefreshMenuBalls();
  Close();
}
