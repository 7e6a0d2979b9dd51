#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/BasePopup.h"

// "How to play", opened from the pause screen: the goal and the table of
// controls (ControlNames) in four columns: what, keyboard, gamepad, touch.
// Closing it (its button or the back key) leaves the pause screen open.
class HowToPlayPopup final : public BasePopup {
  TR_COMPONENT(HowToPlayPopup)

 public:
  engine::Ref<engine::Transform> container;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Text> actionText;
  engine::Ref<engine::ui::Text> keyboardText;
  engine::Ref<engine::ui::Text> gamepadText;
  engine::Ref<engine::ui::Text> touchText;

  // Before every opening: fills the columns.
  void Initialized();

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Register();

  bool _isInit = false;
};
