#pragma once
#include <span>
#include <utility>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/physics/PhysicsLayers.h"

namespace engine {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;
namespace detail {
struct WorldState;
}

// Base of the components that push bodies inside an area: the area is the first
// collider on the effector's own object (usually a trigger). Before each step the
// effector acts on every dynamic body with a solid collider touching that area,
// once per body, while both the effector and its collider are enabled.
class Effector2D : public Component {
 public:
  ~Effector2D() override;
  // Layers of the colliders it acts on (default all).
  int colliderMask() const { return colliderMask_; }
  void SetColliderMask(int mask) { colliderMask_ = mask; }
  void Fields(data::FieldVisitor& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // `touching`: the body's solid colliders inside the area.
  virtual void ApplyTo(Rigidbody2D& body, std::span<Collider2D* const> touching) = 0;
  // World gravity, for effectors that act against it.
  Vec2 gravity() const;

 private:
  friend class PhysicsWorld;
  void ApplyForces(detail::WorldState& state);
  const Collider2D* Area() const;

  int colliderMask_ = PhysicsLayers::kAllMask;
  PhysicsWorld* world_ = nullptr;  // non-owning: the engine's world outlives its scenes
  std::vector<std::pair<Rigidbody2D*, Collider2D*>> scratch_;  // per step: body, touching collider
  std::vector<Collider2D*> touching_;
};

}  // namespace engine
