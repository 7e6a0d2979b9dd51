/*
 * Hands the group's settings to the field visitor, and registers the group with the interface
 * system for as long as it is enabled.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/UiSystem.h"

namespace engine::ui {

void CanvasGroup::Fields(data::FieldVisitor& f) {
  f("alpha", alpha);
  f("interactable", interactable);
  f("blocksRaycasts", blocksRaycasts);
  f("ignoreParentGroups", ignoreParentGroups);
}

void CanvasGroup::OnEnable() { Ui(engine()).Add(*this); }
void CanvasGroup::OnDisable() { Ui(engine()).Remove(*this); }

}  // namespace engine::ui
