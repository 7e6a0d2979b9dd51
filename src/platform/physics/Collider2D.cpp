/*
 * Keeps a collider's Box2D fixtures in line with its transform, layer, trigger flag and material.
 * Enabling registers it with the world and attaches it either to a Rigidbody2D's body or to a
 * static body of its own; the subclass then supplies the shape through BuildShapes. While
 * attached, either attached_ or ownBody_ is set, and body() returning null is how the other
 * methods recognise a collider that is out of the world. Later changes go through SyncShape or the
 * setters, which update fixtures in place where they can and otherwise rebuild them. Leave undoes
 * it all.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>

#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/detail/Box2DMath.h"
#include "platform/physics/detail/ShapeBuilder.h"
#include "platform/physics/detail/WorldState.h"

namespace engine {
namespace {

// Polygons and edges carry a thin skin in Box2D; bounds report the shape without it.
b2AABB ExactBox(const b2Fixture& fixture) {
  b2AABB box;
  const b2Shape& shape = *fixture.GetShape();
  shape.ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
  // A circle's m_radius is its real extent, so only the other shapes have it taken off.
  if (shape.GetType() != b2Shape::e_circle) {
    const b2Vec2 skin(shape.m_radius, shape.m_radius);
    box.lowerBound += skin;
    box.upperBound -= skin;
  }
  return box;
}

}  // namespace

void PhysicsMaterial2D::Fields(data::FieldVisitor& f) {
  f("friction", friction);
  f("bounciness", bounciness);
}

Collider2D::~Collider2D() {
  // Passing false skips the dispatch of exits, which would hand listeners a collider whose derived
  // part is already destroyed.
  if (world_) Leave(false);  // only when freed without the usual OnDisable
}

void Collider2D::Fields(data::FieldVisitor& f) {
  f("isTrigger", isTrigger_);
  f("offset", offset_);
  f("material", material_);
}

void Collider2D::SetOffset(Vec2 value) {
  if (value == offset_) return;
  offset_ = value;
  GeometryChanged();
}

// Needs a full rebuild because the flag also decides the fixture density, and with it the mass of
// the attached body.
void Collider2D::SetTrigger(bool value) {
  if (value == isTrigger_) return;
  isTrigger_ = value;
  GeometryChanged();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& value) {
  if (value == material_) return;
  material_ = value;
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(value.friction);
    f->SetRestitution(value.bounciness);
  }
  if (b2Body* b = body()) {
    // Box2D stores the mixed friction and bounciness in a contact when it is created, so running
    // contacts would keep the old values without this reset. The list covers the whole body; for
    // contacts of its other colliders the reset just recomputes the same mix.
    for (b2ContactEdge* edge = b->GetContactList(); edge; edge = edge->next) {
      edge->contact->ResetFriction();
      edge->contact->ResetRestitution();
    }
  }
}

// Out of the world nothing is built; the new value is picked up by the next Attach.
void Collider2D::GeometryChanged() {
  if (body()) Rebuild();
}

Bounds2D Collider2D::bounds() const {
  if (fixtures_.empty()) return {transform().position().xy(), {}};
  // Seeded from the first fixture because a default b2AABB is uninitialised, not empty.
  b2AABB box = ExactBox(*fixtures_.front());
  for (const b2Fixture* f : fixtures_) box.Combine(ExactBox(*f));
  return Bounds2D::FromMinMax(detail::FromB2(box.lowerBound), detail::FromB2(box.upperBound));
}

// Edges and chains have no inside in Box2D, so they never contain a point.
bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  return std::any_of(fixtures_.begin(), fixtures_.end(),
                     [&](const b2Fixture* f) { return f->TestPoint(detail::ToB2(worldPoint)); });
}

float Collider2D::area() const {
  float total = 0.0f;
  for (const b2Fixture* f : fixtures_) {
    b2MassData unitDensity;
    // Mass at density 1 equals area, about 0.785 for a circle of radius 0.5. The fixture's own
    // density is not used, so triggers report their area too.
    f->GetShape()->ComputeMass(&unitDensity, 1.0f);
    total += unitDensity.mass;
  }
  return total;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return world_ && world_->state().contacts.IsTouching(*this, other);
}

void Collider2D::OnEnable() {
  world_ = &Physics(engine());
  world_->state().colliders.push_back(this);
  Attach();
}

void Collider2D::OnDisable() { Leave(true); }

// Clearing world_ last lets Detach still use it and turns a second call, such as the destructor's
// after OnDisable, into a no-op.
void Collider2D::Leave(bool reportNow) {
  if (!world_) return;
  Detach(reportNow);
  std::erase(world_->state().colliders, this);
  world_ = nullptr;
}

b2Body* Collider2D::body() const { return attached_ ? attached_->body_ : ownBody_; }

Transform& Collider2D::bodyTransform() const { return attached_ ? attached_->transform() : transform(); }

Rigidbody2D* Collider2D::FindBody() const {
  // A Rigidbody2D without a Box2D body is passed over, and the search goes on to the parents.
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && rb->body_) return rb;
  return nullptr;
}

void Collider2D::Attach() {
  if (Rigidbody2D* rb = FindBody()) {
    attached_ = rb;
    rb->colliders_.push_back(this);
  } else {
    const detail::Pose pose = detail::ReadPose(transform());
    ownBody_ = world_->state().CreateBody(b2_staticBody, pose.position, pose.rotation, nullptr);
    // The pose and stamp recorded here are those the static body was created with.
    world_->state().statics.push_back({&gameObject().transform(), ownBody_, pose, transform().chainStamp()});
  }
  BuildFixtures();
  // Comes after the fixtures exist, so that the body's mass can take them into account.
  if (attached_) attached_->UpdateMass();
}

void Collider2D::Detach(bool reportNow) {
  if (!body()) return;
  // Has to run while attached_ or ownBody_ is still set, since the fixtures are destroyed through
  // body().
  DestroyFixtures();
  if (ownBody_) {
    std::erase_if(world_->state().statics, [this](const auto& s) { return s.body == ownBody_; });
    world_->state().world.DestroyBody(ownBody_);
    ownBody_ = nullptr;
  }
  if (Rigidbody2D* rb = attached_) {
    attached_ = nullptr;
    std::erase(rb->colliders_, this);
    rb->UpdateMass();
  }
  if (!reportNow) return;
  // Reports go out last, so listeners run when the collider is already off its body.
  world_->state().contacts.EndAllOf(*this);
  world_->state().contacts.Dispatch();
}

// Keeps the current body and ends no contacts in the tracker, unlike Detach followed by Attach.
void Collider2D::Rebuild() {
  DestroyFixtures();
  BuildFixtures();
  if (attached_) attached_->UpdateMass();
}

void Collider2D::BuildFixtures() {
  // Records what the fixtures are built from, so that SyncShape compares against the actual shape.
  builtKey_ = CurrentKey();
  shapeStamp_ = gameObject().transform().chainStamp();
  b2FixtureDef def;
  def.friction = material_.friction;
  def.restitution = material_.bounciness;
  def.density = isTrigger_ ? 0.0f : 1.0f;  // triggers add no mass
  def.isSensor = isTrigger_;
  def.filter = world_->state().FilterFor(builtKey_.layer);
  // Leads from a Box2D fixture back to its collider.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  detail::ShapeBuilder builder(*body(), transform(), bodyTransform(), def, fixtures_);
  BuildShapes(builder);
}

void Collider2D::DestroyFixtures() {
  b2Body* b = body();
  for (b2Fixture* f : fixtures_) b->DestroyFixture(f);
  fixtures_.clear();
}

Collider2D::ShapeKey Collider2D::CurrentKey() const {
  // gameObject().transform() inlines; this runs for every collider each frame.
  const Transform& own = gameObject().transform();
  ShapeKey key;
  key.scale = detail::WorldScale(own);
  key.layer = PhysicsLayers::Clamp(gameObject().layer);
  // On the body's own object, or when static, position and rotation stay zero. Otherwise they are
  // in the body's frame: with the body at (10, 0) turned 90 degrees and the collider at (10, 2),
  // the offset (0, 2) becomes about (2, 0).
  if (attached_ && &attached_->gameObject() != &gameObject()) {
    const detail::Pose bodyPose = detail::ReadPose(attached_->gameObject().transform());
    const detail::Pose pose = detail::ReadPose(own);
    key.position = detail::FromB2(
        b2MulT(b2Rot(detail::ToRadians(bodyPose.rotation)), detail::ToB2(pose.position - bodyPose.position)));
    key.rotation = pose.rotation - bodyPose.rotation;
  }
  return key;
}

void Collider2D::SyncShape() {
  if (!body()) return;
  // The key is made of the transforms up the chain and the layer: unchanged
  // stamps and layer mean an unchanged key, without composing a pose.
  const uint64_t stamp = gameObject().transform().chainStamp();
  if (stamp == shapeStamp_ && PhysicsLayers::Clamp(gameObject().layer) == builtKey_.layer) return;
  // Stored even if the key turns out equal, so a moved transform is not composed again until its
  // next change.
  shapeStamp_ = stamp;
  const ShapeKey key = CurrentKey();
  if (key == builtKey_) return;
  // The built key with the new layer put in: if it equals the current key, scale and pose are
  // unchanged and the fixtures can stay.
  ShapeKey sameShape = builtKey_;
  sameShape.layer = key.layer;
  if (key == sameShape) {  // only the layer changed: new filter bits are enough
    builtKey_.layer = key.layer;
    for (b2Fixture* f : fixtures_) f->SetFilterData(world_->state().FilterFor(key.layer));
    return;
  }
  Rebuild();
}

}  // namespace engine
