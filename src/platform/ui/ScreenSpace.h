#pragma once
#include "platform/math/Vec3.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace engine::ui {

// The one conversion between world points and screen points: through the
// main camera (its position and orthographic size) and the screen the
// canvases cover. Screen points are pixels, (0, 0) at the top-left corner,
// y down, which is also the world position of any element on a canvas; so an
// effect that flies from a pickup in the level to a counter in the interface
// (or back) places its object with PositionOver and tweens from there.
// z passes through the conversions unchanged. With no camera the view is 10 units high,
// centred on the origin.
class ScreenSpace {
 public:
  static Vec3 WorldToScreen(Engine& engine, Vec3 world);
  static Vec3 ScreenToWorld(Engine& engine, Vec3 screen);
  // Screen pixels per world unit: how far a world-sized offset reaches on screen.
  static float PixelsPerUnit(Engine& engine);

  // Whether `t` is an interface element (under a canvas): its position is a screen point.
  static bool OnCanvas(const Transform& t);
  // Where `t` appears, as a world point and as a screen point, whichever it is.
  static Vec3 WorldPointOf(const Transform& t);
  static Vec3 ScreenPointOf(const Transform& t);
  // The position (Transform::SetPosition) that shows `t` over the world
  // point; `t` keeps its own z.
  static Vec3 PositionOver(const Transform& t, Vec3 world);
};

}  // namespace engine::ui
