/*
 * Lists the group's settings by name for the field visitor, with no further logic.
 */
#include "platform/ui/CanvasGroup.h"

namespace engine::ui {

void CanvasGroup::Fields(data::FieldVisitor& f) {
  f("alpha", alpha);
  f("interactable", interactable);
  f("blocksRaycasts", blocksRaycasts);
  f("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine::ui
