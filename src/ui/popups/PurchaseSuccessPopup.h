#pragma once
#include <cstdint>

#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PurchaseType.h"

// A reward of coins or lives, paid when the player collects it with the
// button; the back key closes it without paying.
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

 protected:
  // Pays once: a popup already closing, or closed by the back key, pays nothing.
  void Collect(int64_t amount);

  PurchaseType _type = PurchaseType::FreeCoin;
  int64_t _value = 0;
  Action _closeCallback;

 private:
  void ShowValue();
};
