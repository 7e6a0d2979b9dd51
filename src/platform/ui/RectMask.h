#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/render/ClipRect.h"
#include "platform/ui/UiSystem.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Clips everything drawn under it in a canvas (images, texts, skeleton views)
// to its RectTransform's rectangle on screen, and keeps pointers outside that
// rectangle from reaching what it clips. Masks nest: a child under two masks
// shows only where both let it. A rotated mask clips to its screen bounds.
// The mask's own graphics are not clipped by it.
class RectMask final : public Component, public LayoutInput {
  TR_COMPONENT(RectMask)

 public:
  // This mask's rectangle in screen pixels; none while disabled.
  ClipRect ScreenRect() const;
  // What the masks above `object` (not on it) let through, in screen pixels.
  static ClipRect ClipFor(const GameObject& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Moved, scaled or resized on screen (a popup zooming in): the clips under it change.
  bool LayoutInputsChanged() override;

 private:
  ClipRect laidOut_;
};

}  // namespace engine::ui
