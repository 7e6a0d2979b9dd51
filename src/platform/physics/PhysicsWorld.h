#pragma once
#include <cstdint>
#include <memory>

#include "platform/app/Engine.h"
#include "platform/math/Vec2.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class Engine;
namespace detail {
struct WorldState;
}

// The 2D physics world of one Engine (see Physics()). Owns the Box2D world,
// moves bodies, tracks contacts and answers casts.
//
// Each fixed step, after every FixedUpdate: transforms moved by code are synced to
// their bodies, effectors push, the world steps, bodies write their pose back to
// their transforms, then contact reports are delivered. After LateUpdate the sync
// runs once more (and picks up changed scales and layers), so casts made before the
// next step see what code moved. Nothing steps at time scale 0.
class PhysicsWorld final : public PhysicsPhases {
 public:
  static constexpr float kMaxCastDistance = 100000.0f;

  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Engine& engine() const { return engine_; }

  // Units per second squared; default (0, -9.81).
  Vec2 gravity() const;
  void SetGravity(Vec2 value);
  // Whether casts and point queries see triggers (default true).
  bool queriesHitTriggers() const;
  void SetQueriesHitTriggers(bool value);

  // The collision matrix: every pair of layers collides by default. Casts are not
  // affected by it, only by their own masks.
  bool GetLayerCollision(int layerA, int layerB) const;
  void SetLayerCollision(int layerA, int layerB, bool collide);

  // Closest collider along a ray. A ray that starts inside a collider hits it at
  // distance 0 (normal opposite the direction). A zero direction hits nothing.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kMaxCastDistance,
                       int layerMask = PhysicsLayers::kAllMask) const;
  // First collider met by a box of `size` centred on `origin`, turned by
  // `angleDegrees`, swept along `direction` for `distance`. A box that starts
  // touching or overlapping a collider hits it at distance 0. With `ignore`,
  // the colliders of that collider's body (the caster itself) are not hit.
  RaycastHit2D BoxCast(Vec2 origin, Vec2 size, float angleDegrees, Vec2 direction, float distance,
                       int layerMask = PhysicsLayers::kAllMask, const Collider2D* ignore = nullptr) const;
  // A collider containing the point, or null.
  Collider2D* OverlapPoint(Vec2 point, int layerMask = PhysicsLayers::kAllMask) const;

  // One fixed step of the frame's length: Simulate, then ReportContacts. The
  // engine runs the two halves as phases of its fixed step; tests and tools may call this.
  void FixedStep();
  // Bodies synced, effectors applied, the world stepped, poses written back,
  // contacts collected.
  void Simulate() override;
  // The contact reports collected by the last Simulate (enter, stay, exit).
  void ReportContacts() override;
  // Syncs transforms moved by code to their bodies: static and dynamic ones at
  // once, kinematic ones during the next step (at once while the time scale is 0),
  // and rebuilds shapes whose scale, layer or pose on their body changed.
  void SyncTransforms() override;

  size_t bodyCount() const;
  size_t contactCount() const;  // collider pairs in contact (solid and trigger)
  // Poses the sync has handed to bodies since the world was made (teleports and
  // drives): only transforms that moved cost one.
  size_t poseWriteCount() const;

  // The engine layer's own access to the Box2D side (private header).
  detail::WorldState& state() const { return *state_; }

 private:
  friend PhysicsWorld& Physics(Engine& engine);
  explicit PhysicsWorld(Engine& engine);
  void SyncBodies(float step);
  void WriteBack();

  Engine& engine_;
  std::unique_ptr<detail::WorldState> state_;
};

// The physics world of an engine: made on first use and handed to the engine,
// which runs it in its fixed steps and destroys it after its scenes (so every
// collider leaves it first). Engines never share a world.
PhysicsWorld& Physics(Engine& engine);

}  // namespace engine
