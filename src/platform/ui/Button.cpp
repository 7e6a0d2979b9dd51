/*
 * Turns a pointer click into onClick, dropping it while the button is not interactable.
 */
#include "platform/ui/Button.h"

namespace engine::ui {

void Button::Fields(data::FieldVisitor& f) {
  Selectable::Fields(f);
  f("onClick", onClick);
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine::ui
