/*
 * Switches a button's input and its grey drawing together; a missing button or image is skipped.
 */
#include "rewards/ButtonLook.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"

void ButtonLook::SetEnabled(const engine::Ref<engine::ui::Button>& button, bool enabled) {
  if (!button) return;
  button->SetInteractable(enabled);
  if (auto* image = button->gameObject().GetComponent<engine::ui::Image>()) image->SetGrayscale(!enabled);
}
