/*
 * Adds an ad button to the reward popup and sends its result through the base class's Collect, so
 * the base's paid flag covers both buttons.
 */
#include "ui/popups/PurchaseSuccessPopupWithDoubleValue.h"

#include <utility>

#include "platform/object/WeakCall.h"
#include "services/NetWorkHelper.h"
#include "ui/popups/PopupButtons.h"

void PurchaseSuccessPopupWithDoubleValue::Fields(engine::data::FieldVisitor& f) {
  PurchaseSuccessPopup::Fields(f);
  f("doubleButton", doubleButton);
}

// Hides the base version, which is not virtual: calling it through a base reference would leave
// the ad button without its listener.
void PurchaseSuccessPopupWithDoubleValue::Initialized(PurchaseType type, int64_t value, Action closeCallback) {
  PurchaseSuccessPopup::Initialized(type, value, std::move(closeCallback));
  if (!doubleButton) return;
  doubleButton->onClick.RemoveAllListeners();
  PopupButtons::OnClick(*this, doubleButton, [](PurchaseSuccessPopupWithDoubleValue& p) { p.WatchAd(); });
}

void PurchaseSuccessPopupWithDoubleValue::WatchAd() {
  NetWorkHelper::ShowRewardedAdInMenu(kPlacement, {}, {},
                                      engine::WeakCall(*this, [](PurchaseSuccessPopupWithDoubleValue& self, bool earned) {
                                        // A reward of 20 pays 40. An ad that was not earned leaves
                                        // the popup open, and the close button still pays 20.
                                        if (earned) self.Collect(2 * self._value);
                                      }));
}
