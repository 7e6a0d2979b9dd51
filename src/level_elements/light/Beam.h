#pragma once
// What lasers and light beams share: their axis, their casts and their drawing.
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/render/LineRenderer.h"

namespace beam {

// Beam ends sit in front of the level's art.
constexpr float kEndZ = 100.0f;

// The transform's up axis in world space (x and y).
engine::Vec2 UpAxis(const engine::Transform& t);
// A point of the beam at z = kEndZ.
engine::Vec3 EndPoint(engine::Vec2 at);
// The closest hit along the ray, in the physics world of `from`'s engine.
engine::RaycastHit2D Cast(const engine::Component& from, engine::Vec2 origin, engine::Vec2 direction, float distance,
                          int layerMask);
// Hands the points to the line and puts `end` at the last one (z included).
void Draw(const engine::Ref<engine::LineRenderer>& line, const engine::Ref<engine::Transform>& end,
          const std::vector<engine::Vec3>& points);

}  // namespace beam
