/*
 * Picks the reward popup by the gift's type, passing a skin's number as text and coins or lives as
 * an amount. Without a popup controller it does nothing.
 */
#include "rewards/GiftPayout.h"

#include <string>

#include "ui/popups/MenuPopupController.h"

void GiftPayout::Pay(const Gift& gift) {
  MenuPopupController* popups = MenuPopupController::Instance();
  if (!popups) return;
  switch (gift.type) {
    case ItemType::Skin: popups->ShowCongratsPopup(std::to_string(gift.value)); break;
    case ItemType::Heart: popups->ShowPurchaseSuccessDoubleValue(PurchaseType::FreeLife, gift.value, {}); break;
    case ItemType::Coin: popups->ShowPurchaseSuccessDoubleValue(PurchaseType::FreeCoin, gift.value, {}); break;
  }
}

