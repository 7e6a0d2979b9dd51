#pragma once
// Private to the physics layer: ray casts, box casts and point queries on a b2World.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "platform/math/Vec2.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine::detail {

struct QueryFilter {
  int layerMask;
  bool hitTriggers;
  const b2Body* ignoreBody = nullptr;  // the caster's own body
  bool Accepts(const b2Fixture& fixture) const;
};

Collider2D* QueryPoint(const b2World& world, b2Vec2 point, const QueryFilter& filter);
RaycastHit2D QueryRay(const b2World& world, b2Vec2 origin, b2Vec2 direction, float distance, const QueryFilter& filter);
RaycastHit2D QueryBox(const b2World& world, b2Vec2 origin, b2Vec2 halfSize, float angleRadians, b2Vec2 direction,
                      float distance, const QueryFilter& filter);

}  // namespace engine::detail
