#include "rewards/GiftPayout.h"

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

void GiftPayout::PutOn(const engine::Ref<engine::SkeletonGraphic>& red, const engine::Ref<engine::SkeletonGraphic>& blue,
                       const std::string& skin) {
  for (auto [view, suffix] : {std::pair{red.get(), "_1"}, std::pair{blue.get(), "_2"}}) {
    if (!view) continue;
    view->SetInitialSkin(skin + suffix);
    view->Initialize();
  }
}
