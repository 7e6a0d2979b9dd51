/*
 * Initialized stores the reward, clears the paid flag and shows the amount; Collect then closes
 * the popup and pays through the life or the coin controller. The button and the back key both end
 * in Collect, and _paid, which they share, lets only the first of them pay. Initialized therefore
 * has to run before each opening, or the popup would still count as paid.
 */
#include "ui/popups/PurchaseSuccessPopup.h"

#include <string>
#include <utility>

#include "player/CoinController.h"
#include "player/LifeController.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"

void PurchaseSuccessPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("closeButton", closeButton);
  f("coinValue", coinValue);
  f("lifeValue", lifeValue);
  f("coinValueText", coinValueText);
  f("lifeValueText", lifeValueText);
}

void PurchaseSuccessPopup::Initialized(PurchaseType type, int64_t value, Action closeCallback) {
  _type = type;
  _value = value;
  _closeCallback = std::move(closeCallback);
  _paid = false;
  UiSounds::PlayCash();
  ShowValue();
  // Replaced at every opening: each listener pays this opening's reward.
  if (!closeButton) return;
  closeButton->onClick.RemoveAllListeners();
  PopupButtons::OnClick(*this, closeButton, [](PurchaseSuccessPopup& p) { p.Collect(p._value); });
}

// Both rows are hidden first because the previous opening may have shown the other kind. A reward
// of 3 lives leaves only lifeValue visible, with the text "+3".
void PurchaseSuccessPopup::ShowValue() {
  if (coinValue) coinValue->SetActive(false);
  if (lifeValue) lifeValue->SetActive(false);
  const bool lives = _type == PurchaseType::FreeLife;
  const engine::Ref<engine::GameObject>& shown = lives ? lifeValue : coinValue;
  const engine::Ref<engine::ui::Text>& text = lives ? lifeValueText : coinValueText;
  if (shown) shown->SetActive(true);
  if (text) text->SetText("+" + std::to_string(_value));
}

void PurchaseSuccessPopup::Collect(int64_t amount) {
  if (_paid || !gameObject().activeSelf()) return;
  // Set before Close and the payment, so a call that comes back here while they run finds the
  // reward already taken.
  _paid = true;
  Close();
  UiSounds::PlayClick();
  if (_type == PurchaseType::FreeLife) {
    if (LifeController* lives = LifeController::Instance()) lives->Addlife(amount);
    return;
  }
  CoinController* coins = CoinController::Instance();
  if (!coins) return;
  // The button is handed over as the place the coins come from; without a button an empty
  // reference is passed and the coins are still paid.
  const engine::Ref<engine::Transform> from = closeButton ? engine::Ref<engine::Transform>(&closeButton->transform())
                                                          : engine::Ref<engine::Transform>();
  coins->IncreaseCoin(from, amount, _closeCallback);
}
