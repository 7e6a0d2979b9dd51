/*
 * Converts points between world units and screen pixels through the input system, carrying z over
 * unchanged. A Transform under a Canvas already has its position in pixels, so the helpers that
 * take a Transform ask OnCanvas first and convert only when the wanted space differs.
 */
#include "platform/ui/ScreenSpace.h"

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {

// The input system already projects pointers this way: one viewport for both.
Vec3 ScreenSpace::WorldToScreen(Engine& engine, Vec3 world) {
  const Vec2 pixel = Input(engine).WorldToScreen(world.xy());
  return {pixel.x, pixel.y, world.z};
}

Vec3 ScreenSpace::ScreenToWorld(Engine& engine, Vec3 screen) {
  const Vec2 point = Input(engine).ScreenToWorld(screen.xy());
  return {point.x, point.y, screen.z};
}

float ScreenSpace::PixelsPerUnit(Engine& engine) { return Input(engine).MainViewport().pixelsPerUnit(); }

bool ScreenSpace::OnCanvas(const Transform& t) { return t.gameObject().GetComponentInParent<Canvas>() != nullptr; }

Vec3 ScreenSpace::WorldPointOf(const Transform& t) {
  return OnCanvas(t) ? ScreenToWorld(t.engine(), t.position()) : t.position();
}

Vec3 ScreenSpace::ScreenPointOf(const Transform& t) {
  return OnCanvas(t) ? t.position() : WorldToScreen(t.engine(), t.position());
}

// Gives the position `t` needs to appear over a world point, in whichever space `t` lives. It
// keeps its own z, so its depth does not change with the target's.
Vec3 ScreenSpace::PositionOver(const Transform& t, Vec3 world) {
  const Vec3 at = OnCanvas(t) ? WorldToScreen(t.engine(), world) : world;
  return {at.x, at.y, t.position().z};
}

}  // namespace engine::ui
