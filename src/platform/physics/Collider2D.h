#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/Bounds2D.h"

class b2Body;     // Box2D handles, opaque outside the physics layer
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
namespace detail {
class ContactTracker;
class ShapeBuilder;
struct WorldState;
}  // namespace detail

// The surface of a collider: friction (0 = ice) and bounciness (0 = no bounce, 1 = full).
// Two touching colliders use the geometric mean of their frictions and the larger bounciness.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
  void Fields(data::FieldVisitor& f);
  bool operator==(const PhysicsMaterial2D&) const = default;
};

// Base of every collider. A collider belongs to the nearest enabled Rigidbody2D on
// its object or its parents; without one it is static (it never moves by itself,
// but code may move its transform and it follows).
//
// The shape lives in the object's local space: it follows the object's world
// position, rotation and scale. Changing a property, the object's scale, its layer
// or (for a collider on a child of its body) its pose relative to the body rebuilds
// the shape; contacts that still overlap afterwards carry on without new reports.
class Collider2D : public Component {
 public:
  ~Collider2D() override;
  const Collider2D* AsCollider2D() const override { return this; }

  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 value);
  // A trigger reports overlaps and lets bodies pass; switchable at run time (the
  // current contacts end with exits and start again as the other kind).
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool value);
  const PhysicsMaterial2D& material() const { return material_; }
  void SetMaterial(const PhysicsMaterial2D& value);
  float friction() const { return material_.friction; }
  float bounciness() const { return material_.bounciness; }

  // World-space box around the shape as the physics world has it; zero-sized at
  // the object's position while the collider is not in the world.
  Bounds2D bounds() const;
  // The body this collider belongs to; null when it is static or not in the world.
  Rigidbody2D* attachedRigidbody() const { return attached_; }
  bool OverlapPoint(Vec2 worldPoint) const;
  // Area of the shape in square world units (0 for edges and outside the world).
  float area() const;
  // True while a contact (solid or trigger) with `other` is in progress.
  bool IsTouching(const Collider2D& other) const;
  // True while the collider has a shape in the world (enabled, active, not degenerate).
  bool inWorld() const { return !fixtures_.empty(); }

  void Fields(data::FieldVisitor& f) override;

 protected:
  Collider2D() = default;
  void OnEnable() override;
  void OnDisable() override;

  // Describes the shape in the object's local units, offset included.
  virtual void BuildShapes(detail::ShapeBuilder& builder) const = 0;
  // Subclasses call this after a change of their own geometry.
  void GeometryChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class detail::ContactTracker;
  friend struct detail::WorldState;

  // Where the shape sits relative to its body; a change means a rebuild.
  struct ShapeKey {
    Vec3 scale;
    Vec2 position;
    float rotation = 0.0f;
    int layer = 0;
    bool operator==(const ShapeKey&) const = default;
  };

  // The nearest Rigidbody2D in the world on this object or its parents.
  Rigidbody2D* FindBody() const;
  void Attach();
  // Removes the fixtures and forgets the body; `reportNow` delivers the exits at once.
  void Detach(bool reportNow);
  void Rebuild();
  void BuildFixtures();
  void DestroyFixtures();
  b2Body* body() const;
  Transform& bodyTransform() const;
  ShapeKey CurrentKey() const;
  // Rebuilds the shape after a change of scale, layer or pose on its body; run after LateUpdate.
  void SyncShape();
  // Leaves the world for good: detached, unregistered.
  void Leave(bool reportNow);

  Vec2 offset_{};
  bool isTrigger_ = false;
  PhysicsMaterial2D material_;

  PhysicsWorld* world_ = nullptr;    // non-owning: the engine's world outlives its scenes
  Rigidbody2D* attached_ = nullptr;  // non-owning: the body detaches its colliders before it goes
  b2Body* ownBody_ = nullptr;        // non-owning handle (the b2World owns it): our static body
  std::vector<b2Fixture*> fixtures_; // non-owning handles, owned by the b2World
  ShapeKey builtKey_;
  uint64_t shapeStamp_ = 0;  // the transform's chain stamp when the key was last checked
};

}  // namespace engine
