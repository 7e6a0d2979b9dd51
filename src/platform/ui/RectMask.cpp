/*
 * Turns a mask's rectangle into a clip on screen, combines the clips of all masks above an object,
 * and reports to the layout pass when a mask's own clip has changed.
 */
#include "platform/ui/RectMask.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

ClipRect RectMask::ScreenRect() const {
  const RectTransform* rect = GetComponent<RectTransform>();
  if (!rect || !isActiveAndEnabled() || IsDestroying()) return ClipRect::None();
  Vec2 corners[4];
  rect->GetScreenCorners(corners);
  // Starts from a real corner, so the origin never widens the bounds. A 100 pixel square turned by
  // 45 degrees gives a box about 141 pixels wide.
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return ClipRect::Of(lo, hi);
}

void RectMask::OnEnable() {
  laidOut_ = ScreenRect();
  Ui(engine()).Watch(*this, *this);
}
void RectMask::OnDisable() { Ui(engine()).Unwatch(*this); }

bool RectMask::LayoutInputsChanged() {
  const ClipRect now = ScreenRect();
  if (now == laidOut_) return false;
  laidOut_ = now;
  return true;
}

ClipRect RectMask::ClipFor(const GameObject& object) {
  ClipRect clip;
  for (const Transform* t = object.transform().parent(); t; t = t->parent())
    for (const RectMask* mask : t->gameObject().GetComponents<RectMask>()) clip = clip.Intersect(mask->ScreenRect());
  return clip;
}

}  // namespace engine::ui
