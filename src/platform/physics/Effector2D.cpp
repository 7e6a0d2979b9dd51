/*
 * Turns the contacts of an effector's area into one ApplyTo call per touching dynamic body.
 * Enabling lists the effector with its world and disabling removes it; in between,
 * PhysicsWorld::Simulate calls ApplyForces after the transform sync and before the Box2D step,
 * which uses up the forces applied there.
 */
#include "platform/physics/Effector2D.h"

#include <algorithm>

#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/detail/WorldState.h"

namespace engine {

Effector2D::~Effector2D() {
  // Qualified because the derived part is already gone; a pointer left in the world's list would
  // dangle at the next step.
  if (world_) Effector2D::OnDisable();  // only when freed without the usual OnDisable
}

void Effector2D::Fields(data::FieldVisitor& f) { f("colliderMask", colliderMask_); }

void Effector2D::OnEnable() {
  world_ = &Physics(engine());
  world_->state().effectors.push_back(this);
}

void Effector2D::OnDisable() {
  std::erase(world_->state().effectors, this);
  world_ = nullptr;
}

Vec2 Effector2D::gravity() const { return world_ ? world_->gravity() : Vec2{}; }

const Collider2D* Effector2D::Area() const {
  for (const auto& component : gameObject().components()) {
    const Collider2D* c = component->AsCollider2D();
    // The first live, enabled collider decides: if it is not in the world the answer is null, and
    // later colliders are not tried.
    if (c && !c->IsDestroying() && c->isActiveAndEnabled()) return c->inWorld() ? c : nullptr;
  }
  return nullptr;
}

void Effector2D::ApplyForces(detail::WorldState& state) {
  const Collider2D* area = Area();
  if (!area) return;
  scratch_.clear();
  state.contacts.ForEachTouching(*area, [this](Collider2D& other) {
    Rigidbody2D* body = other.attachedRigidbody();
    if (!body || body->bodyType() != RigidbodyType2D::Dynamic || other.isTrigger()) return;
    if ((PhysicsLayers::MaskOf(PhysicsLayers::Clamp(other.gameObject().layer)) & colliderMask_) == 0) return;
    scratch_.emplace_back(body, &other);
  });
  // Once per body, in the order the bodies were first met.
  for (size_t i = 0; i < scratch_.size(); ++i) {
    Rigidbody2D* body = scratch_[i].first;
    auto seen = [body](const auto& e) { return e.first == body; };
    // With entries A, B, A the third is skipped, since A's pass at index 0 already gathered both
    // of its colliders.
    if (std::any_of(scratch_.begin(), scratch_.begin() + static_cast<std::ptrdiff_t>(i), seen)) continue;
    touching_.clear();
    for (size_t j = i; j < scratch_.size(); ++j)
      if (scratch_[j].first == body) touching_.push_back(scratch_[j].second);
    ApplyTo(*body, touching_);
  }
}

}  // namespace engine
