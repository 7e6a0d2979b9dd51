/*
 * Walks once from the object up to the root and folds the canvas groups and canvases it meets into
 * one result. Groups stop counting after one that ignores its parents, but canvases are read all
 * the way up, since a disabled one at any height hides the element.
 */
#include "platform/ui/UiContext.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace engine::ui {

UiContext UiContext::Of(const GameObject& object) {
  UiContext out;
  bool groupsDone = false;  // an ignoreParentGroups group closes the chain
  bool orderDone = false;
  bool canvasesEnabled = true;
  const Canvas* top = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    for (const auto& c : go.components()) {
      if (c->IsDestroying()) continue;
      // By type id, not dynamic_cast: every hit test and every picture walks here.
      const void* type = c->TypeId();
      const auto* group = type == &CanvasGroup::kTypeName ? static_cast<const CanvasGroup*>(c.get()) : nullptr;
      const auto* canvas = type == &Canvas::kTypeName ? static_cast<const Canvas*>(c.get()) : nullptr;
      if (group && group->enabled() && !groupsDone) {
        // Two nested groups at 0.5 give 0.25.
        out.alpha *= group->alpha;
        out.interactable = out.interactable && group->interactable;
        out.blocksRaycasts = out.blocksRaycasts && group->blocksRaycasts;
        // Set after the group's own values are taken, so the group that closes the chain still
        // counts.
        groupsDone = group->ignoreParentGroups;
      } else if (canvas) {
        if (!out.canvas) out.canvas = canvas;
        canvasesEnabled = canvasesEnabled && canvas->enabled();
        if (!orderDone && canvas->overrideSorting) {
          out.sortingOrder = canvas->sortingOrder;
          orderDone = true;
        }
        top = canvas;
      }
    }
  }
  // No canvas overrides the order, so the topmost decides: an inner canvas of order 2 under a root
  // of order 5 is drawn at 5.
  if (top && !orderDone) out.sortingOrder = top->sortingOrder;
  out.visible = top != nullptr && canvasesEnabled;
  return out;
}

}  // namespace engine::ui
