#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/Box2DMath.h"
#include "platform/physics/detail/WorldState.h"

namespace engine {
namespace {

// A kinematic body whose transform jumped further than this in one step is
// teleported instead of driven (Box2D caps a step's travel at 2 units, a quarter turn).
constexpr float kMaxDriveDistance = 1.0f;
constexpr float kMaxDriveTurn = 45.0f;
constexpr float kMinMass = 1e-4f;

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (body_) OnDisable();  // only when freed without the usual OnDisable
}

void Rigidbody2D::Fields(data::FieldVisitor& f) {
  f("bodyType", bodyType_);
  f("mass", mass_);
  f("gravityScale", gravityScale_);
  f("linearDrag", linearDrag_);
  f("angularDrag", angularDrag_);
  f("fixedRotation", fixedRotation_);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));  // contacts restart; those still touching carry on unreported
  UpdateMass();
  body_->SetAwake(true);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? detail::FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 value) {
  velocity_ = value;
  if (body_) body_->SetLinearVelocity(detail::ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? detail::ToDegrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(detail::ToRadians(degreesPerSecond));
}

void Rigidbody2D::SetMass(float kilograms) {
  mass_ = std::max(kilograms, kMinMass);
  UpdateMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDrag(float drag) {
  linearDrag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetFixedRotation(bool value) {
  fixedRotation_ = value;
  if (!body_) return;
  body_->SetFixedRotation(value);
  UpdateMass();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(detail::ToB2(force), true);
  else
    body_->ApplyForceToCenter(detail::ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::position() const {
  return body_ ? detail::FromB2(body_->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
  return body_ ? detail::ToDegrees(body_->GetAngle()) : transform().rotation();
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::OnEnable() {
  world_ = &Physics(engine());
  detail::WorldState& s = world_->state();
  s.bodies.push_back(this);
  const detail::Pose pose = detail::ReadPose(transform());
  syncedPosition_ = pose.position;
  syncedRotation_ = pose.rotation;
  syncedStamp_ = transform().chainStamp();
  body_ = s.CreateBody(ToB2(bodyType_), pose.position, pose.rotation, this);
  ApplySettings();
  AdoptColliders();
  UpdateMass();
}

void Rigidbody2D::OnDisable() {
  if (!body_) return;
  detail::WorldState& s = world_->state();
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  const std::vector<Collider2D*> mine = colliders_;
  for (Collider2D* c : mine) c->Detach(false);
  s.world.DestroyBody(body_);
  body_ = nullptr;
  driven_ = false;
  std::erase(s.bodies, this);
  for (Collider2D* c : mine) s.contacts.EndAllOf(*c);
  // Colliders that stay in the world fall back to a parent's body or become static.
  for (Collider2D* c : mine)
    if (c->isActiveAndEnabled() && !c->IsDestroying()) c->Attach();
  s.contacts.Dispatch();
}

void Rigidbody2D::ApplySettings() {
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(linearDrag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetFixedRotation(fixedRotation_);
  body_->SetLinearVelocity(detail::ToB2(velocity_));
  body_->SetAngularVelocity(detail::ToRadians(angularVelocity_));
}

void Rigidbody2D::AdoptColliders() {
  // Colliders already in the world below us (on a static body or a parent's) move to this body.
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>()) {
    if (!c->body() || c->attached_ == this || c->FindBody() != this) continue;
    c->Detach(false);
    c->Attach();
  }
}

void Rigidbody2D::UpdateMass() {
  if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  // Solid fixtures have density 1, so the computed mass is their area: keep the
  // shape's centre and inertia, scaled to the body's own mass.
  data.I = data.mass > 0.0f && !fixedRotation_ ? data.I * (mass_ / data.mass) : 0.0f;
  data.mass = mass_;
  body_->SetMassData(&data);
}

void Rigidbody2D::SyncBeforeStep(float step, bool paused) {
  if (!body_) return;
  const Transform& t = gameObject().transform();
  const uint64_t stamp = t.chainStamp();
  if (stamp == syncedStamp_) return;
  // A kinematic body carrying riders parented to it moves as a static one does:
  // the riders are teleported along through the hierarchy, so it must be where
  // they are when the step starts, or its drive would lift them a second time.
  const bool kinematic = bodyType_ == RigidbodyType2D::Kinematic && !CarriesRiders();
  // Left for the step, which drives it there: the pose is read only then.
  if (kinematic && step <= 0.0f && !paused) return;
  const detail::Pose now = detail::ReadPose(t);
  if (now.position == syncedPosition_ && now.rotation == syncedRotation_) {
    syncedStamp_ = stamp;
    return;
  }
  syncedPosition_ = now.position;
  syncedRotation_ = now.rotation;
  syncedStamp_ = stamp;
  ++world_->state().poseWrites;
  if (kinematic && step > 0.0f) {
    const detail::Pose at = detail::BodyPose(*body_);
    const Vec2 move = now.position - at.position;
    const float turn = now.rotation - at.rotation;
    if (move.Length() <= kMaxDriveDistance && std::fabs(turn) <= kMaxDriveTurn) {
      ownVelocity_ = velocity();
      ownAngularVelocity_ = angularVelocity();
      body_->SetLinearVelocity(detail::ToB2(move / step));
      body_->SetAngularVelocity(detail::ToRadians(turn / step));
      driven_ = true;
      return;
    }
  }
  detail::Teleport(*body_, now);
}

bool Rigidbody2D::CarriesRiders() const {
  const Transform& own = transform();
  for (const b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
    if (!edge->contact->IsTouching() || edge->other->GetType() != b2_dynamicBody) continue;
    const auto* other = reinterpret_cast<const Rigidbody2D*>(edge->other->GetUserData().pointer);
    if (other && other->transform().IsChildOf(own)) return true;
  }
  return false;
}

void Rigidbody2D::SyncAfterStep() {
  if (!body_) return;
  if (driven_) {
    driven_ = false;
    body_->SetLinearVelocity(detail::ToB2(ownVelocity_));
    body_->SetAngularVelocity(detail::ToRadians(ownAngularVelocity_));
    return;
  }
  if (bodyType_ == RigidbodyType2D::Static) return;
  Transform& t = gameObject().transform();
  // A sleeping body has not moved, but under a parent its transform may have: a
  // body's place is its own, not wherever a moving parent drags the transform.
  if (!body_->IsAwake() && !t.parent()) return;
  const detail::Pose written = detail::WritePose(t, *body_);
  syncedPosition_ = written.position;
  syncedRotation_ = written.rotation;
  syncedStamp_ = t.chainStamp();
}

}  // namespace engine
