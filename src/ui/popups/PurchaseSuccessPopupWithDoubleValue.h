#pragma once
#include "ui/popups/PurchaseSuccessPopup.h"

// The reward popup with a second way out: a rewarded ad pays the reward twice.
// Either button pays, never both.
class PurchaseSuccessPopupWithDoubleValue final : public PurchaseSuccessPopup {
  TR_COMPONENT(PurchaseSuccessPopupWithDoubleValue)

 public:
  static constexpr const char* kPlacement = "Rewarded_ReceiveValue_Double";

  engine::Ref<engine::ui::Button> doubleButton;

  void Initialized(PurchaseType type, int64_t value, Action closeCallback);

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void WatchAd();
};
