#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"

class b2Body;  // Box2D handle, opaque outside the physics layer

namespace engine {

class Collider2D;
class PhysicsWorld;
namespace detail {
class ContactTracker;
struct WorldState;
}  // namespace detail

enum class RigidbodyType2D : int32_t {
  Dynamic = 0,    // moved by forces, gravity and contacts
  Kinematic = 1,  // moved by its velocity or by its transform; pushes dynamic bodies, is never pushed
  Static = 2,     // never moves by itself
};

enum class ForceMode2D : int32_t {
  Force = 0,    // newtons: acts over the next step
  Impulse = 1,  // newton-seconds: changes the velocity at once
};

// A body in the physics world. Colliders on its object and its children (down to
// the next Rigidbody2D) move with it.
//
// Units: world units (1 unit = 1 metre), seconds, kilograms; angles in degrees.
// The transform is the body's pose: moving it by code teleports a dynamic body
// (keeping its velocity) and drives a kinematic one at the speed that reaches the
// new pose in one step, so the kinematic body carries what stands on it. After
// each step dynamic bodies (and kinematic ones moving by their own velocity)
// write their world pose back to the transform.
class Rigidbody2D final : public Component {
  TR_COMPONENT(Rigidbody2D)

 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);

  Vec2 velocity() const;
  void SetVelocity(Vec2 value);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // Kilograms (default 1), whatever the size of the colliders.
  float mass() const { return mass_; }
  void SetMass(float kilograms);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // Velocity damping per second (0 = none).
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool fixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool value);

  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // The body's own pose (the transform's after each step).
  Vec2 position() const;
  float rotation() const;
  bool IsAwake() const;
  void WakeUp();
  // True while the body exists in the world (enabled and active).
  bool inWorld() const { return body_ != nullptr; }

  void Fields(data::FieldVisitor& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider2D;
  friend class PhysicsWorld;
  friend class detail::ContactTracker;
  friend struct detail::WorldState;

  void ApplySettings();
  void UpdateMass();
  void AdoptColliders();
  // Transform sync, run by the world: before a step of length `step` (kinematic
  // bodies are driven), or with `step` 0 after LateUpdate (kinematic bodies wait
  // for the step, unless `paused`: then no step is coming and they jump).
  void SyncBeforeStep(float step, bool paused);
  void SyncAfterStep();
  // Whether a dynamic body parented under this one touches it (a ball on a Platform).
  bool CarriesRiders() const;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float linearDrag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool fixedRotation_ = false;
  Vec2 velocity_{};             // kept while the body is out of the world
  float angularVelocity_ = 0.0f;

  PhysicsWorld* world_ = nullptr;           // non-owning: the engine's world outlives its scenes
  b2Body* body_ = nullptr;                  // non-owning handle, owned by the b2World
  std::vector<Collider2D*> colliders_;      // non-owning: each detaches itself before it goes
  Vec2 syncedPosition_{};                   // the transform's pose at the last sync
  float syncedRotation_ = 0.0f;
  uint64_t syncedStamp_ = 0;                // the transform's chain stamp at the last sync
  bool driven_ = false;                     // a kinematic body moving to its transform this step
  Vec2 ownVelocity_{};                      // its own velocities, restored after a driven step
  float ownAngularVelocity_ = 0.0f;
};

}  // namespace engine

template <>
struct engine::data::EnumNames<engine::RigidbodyType2D> {
  static std::span<const std::pair<int64_t, std::string_view>> values() {
    static constexpr std::pair<int64_t, std::string_view> kValues[] = {{0, "Dynamic"}, {1, "Kinematic"}, {2, "Static"}};
    return kValues;
  }
};
