/*
 * Small stateless helpers that turn a transform into a ray direction, cast the ray and show the
 * result.
 */
#include "level_elements/light/Beam.h"

#include "platform/app/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace beam {

engine::Vec2 UpAxis(const engine::Transform& t) { return t.TransformDirection({0.0f, 1.0f}); }

engine::Vec3 EndPoint(engine::Vec2 at) { return {at.x, at.y, kEndZ}; }

// The component only gives access to its engine's physics world; the ray does not depend on where
// that component stands.
engine::RaycastHit2D Cast(const engine::Component& from, engine::Vec2 origin, engine::Vec2 direction, float distance,
                          int layerMask) {
  return engine::Physics(from.engine()).Raycast(origin, direction, distance, layerMask);
}

void Draw(const engine::Ref<engine::LineRenderer>& line, const engine::Ref<engine::Transform>& end,
          const std::vector<engine::Vec3>& points) {
  if (engine::LineRenderer* l = line.get()) l->SetPositions(points);
  // With no points there is no last one to read, so the end marker stays put.
  if (engine::Transform* e = end.get(); e && !points.empty()) e->SetPosition(points.back());
}

}  // namespace beam
