#pragma once
// Private to the physics layer: what PhysicsWorld keeps on the Box2D side.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/detail/Box2DMath.h"
#include "platform/physics/detail/CapturedWorld.h"
#include "platform/physics/detail/ContactTracker.h"

namespace engine {
class Collider2D;
class Effector2D;
class Rigidbody2D;
}  // namespace engine

namespace engine::detail {

struct WorldState {
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  static constexpr float kDefaultGravity = -9.81f;

  WorldState();

  // Bits of the fixtures of a collider on `layer`: its own bit, and the layers it meets.
  b2Filter FilterFor(int layer) const;
  // Re-applies the matrix to every fixture (after a change of it).
  void RefilterAll();
  b2Body* CreateBody(b2BodyType type, Vec2 position, float degrees, Rigidbody2D* owner);
  // Teleports the static bodies whose transforms were moved by code.
  void SyncStatics();

  // The own static body of a collider without a Rigidbody2D, packed so the pose
  // check of every static collider touches little more than its transform.
  struct StaticBody {
    const Transform* transform;  // non-owning: the collider removes its entry before it goes
    b2Body* body;                // non-owning handle, owned by the b2World
    Pose synced;                 // the transform's pose at the last sync
    uint64_t stamp;              // and its chain stamp then
  };

  b2World world;
  ContactTracker contacts;
  // Non-owning: each component registers while enabled and unregisters in OnDisable.
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  std::vector<Effector2D*> effectors;
  std::vector<StaticBody> statics;
  std::vector<std::pair<int, Rigidbody2D*>> writeOrder;  // scratch of FixedStep: depth, body
  std::array<uint16_t, PhysicsLayers::kCount> collisionRows;  // bit b of row a: a meets b
  bool queriesHitTriggers = true;
  size_t poseWrites = 0;  // transforms' poses handed to bodies, by teleport or drive (diagnostics)
  StepObserver* observer = nullptr;  // non-owning: a measuring tool, detached before the world goes
};

}  // namespace engine::detail
