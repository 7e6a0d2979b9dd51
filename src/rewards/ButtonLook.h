#pragma once
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"

// A button that is switched off in place: not pressable and drawn in grey.
class ButtonLook {
 public:
  ButtonLook() = delete;

  static void SetEnabled(const engine::Ref<engine::ui::Button>& button, bool enabled);
};
