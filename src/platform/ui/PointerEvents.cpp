/*
 * Exposes the five wired events as named fields; onDrag is not among them.
 */
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

void PointerEvents::Fields(data::FieldVisitor& f) {
  f("onPointerDown", onPointerDown);
  f("onPointerUp", onPointerUp);
  f("onPointerEnter", onPointerEnter);
  f("onPointerExit", onPointerExit);
  f("onClick", onClick);
}

}  // namespace engine::ui
