/*
 * Makes a component a rectangular pointer target, which registers with the router on enable and
 * unregisters on disable. The router asks HitTest whether a point falls inside and pointerOrder
 * which overlapping target wins; World areas compare world points, Screen areas pixels.
 */
#include "platform/input/PointerArea.h"

#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/object/Transform.h"

namespace engine {

void PointerArea::Fields(data::FieldVisitor& f) {
  f("space", space);
  f("size", size);
  f("offset", offset);
  f("anchor", anchor);
  f("canvasOrder", canvasOrder);
  f("order", order);
  f("control", control);
  f("onPointerDown", onPointerDown);
  f("onPointerUp", onPointerUp);
  f("onPointerEnter", onPointerEnter);
  f("onPointerExit", onPointerExit);
  f("onClick", onClick);
}

void PointerArea::OnEnable() { Input(engine()).pointers().Register(*this); }
void PointerArea::OnDisable() { Input(engine()).pointers().Unregister(*this); }

// A Screen area with anchor (1, 1) and offset (-100, -50) on a 1280x720 screen is centred at
// (1180, 670).
Vec2 PointerArea::ScreenCenter() const {
  const InputSystem& input = Input(engine());
  if (space == PointerSpace::World) return input.WorldToScreen(transform().position().xy() + offset);
  const Vec2 screen{static_cast<float>(input.state().screenWidth()), static_cast<float>(input.state().screenHeight())};
  return Vec2{anchor.x * screen.x, anchor.y * screen.y} + offset;
}

bool PointerArea::HitTest(const PointerPoint& point) const {
  if (!isActiveAndEnabled()) return false;
  Vec2 half = size * 0.5f;
  Vec2 d;
  if (space == PointerSpace::World) {
    const Vec3 scale = transform().lossyScale();
    // A mirrored object has a negative scale, and a negative half size would never be hit: size 2
    // at scale -3 gives 3. The offset is not scaled.
    half = {std::fabs(half.x * scale.x), std::fabs(half.y * scale.y)};
    d = point.world - (transform().position().xy() + offset);
  } else {
    d = point.screen - ScreenCenter();
  }
  return std::fabs(d.x) <= half.x && std::fabs(d.y) <= half.y;
}

PointerOrder PointerArea::pointerOrder() const {
  // canvasOrder is ignored for World areas, which keeps them below Screen ones.
  return {space == PointerSpace::World ? PointerOrder::kWorldCanvas : canvasOrder, order};
}

}  // namespace engine

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::PointerSpace>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {{0, "World"}, {1, "Screen"}};
  return kNames;
}
