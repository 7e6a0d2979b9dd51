#pragma once
#include <cstdint>

#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PurchaseType.h"

// A reward of coins or lives the player has already earned (a watched ad, a
// prize): paid exactly once when the popup closes, by its button or by the
// back key alike.
class PurchaseSuccessPopup : public BasePopup {
  TR_COMPONENT(PurchaseSuccessPopup)

 public:
  using PurchaseType = ::PurchaseType;

  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::GameObject> coinValue;
  engine::Ref<engine::GameObject> lifeValue;
  engine::Ref<engine::ui::Text> coinValueText;
  engine::Ref<engine::ui::Text> lifeValueText;

  // closeCallback runs when paid coins have finished counting up; never for lives.
  void Initialized(PurchaseType type, int64_t value, Action closeCallback);

  void Fields(engine::data::FieldVisitor& f) override;
  // The back key collects, as the button does.
  void OnBackKey() override { Collect(_value); }

 protected:
  // Closes the popup and pays `amount`, once per opening: a second press, or
  // an ad's reward arriving after the popup has closed, pays nothing more.
  void Collect(int64_t amount);

  PurchaseType _type = PurchaseType::FreeCoin;
  int64_t _value = 0;
  Action _closeCallback;
  bool _paid = false;

 private:
  void ShowValue();
};
