#pragma once
#include "platform/physics/Effector2D.h"

namespace engine {

// A steady push (a fan's air stream): a force of `forceMagnitude` newtons along
// `forceAngle` on every body inside, plus an optional drag against its velocity.
class AreaEffector2D final : public Effector2D {
  TR_COMPONENT(AreaEffector2D)

 public:
  // Degrees, counter-clockwise from +x; relative to the object's rotation unless useGlobalAngle.
  float forceAngle() const { return forceAngle_; }
  void SetForceAngle(float degrees) { forceAngle_ = degrees; }
  bool useGlobalAngle() const { return useGlobalAngle_; }
  void SetUseGlobalAngle(bool value) { useGlobalAngle_ = value; }
  float forceMagnitude() const { return forceMagnitude_; }
  void SetForceMagnitude(float newtons) { forceMagnitude_ = newtons; }
  // Newtons per unit of speed.
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float value) { linearDrag_ = value; }
  // Sets the angle from a direction (in the same frame as the angle).
  void SetForceDirection(Vec2 direction);
  // The unit direction of the push in world space.
  Vec2 forceDirection() const;

  void Fields(data::FieldVisitor& f) override;

 protected:
  void ApplyTo(Rigidbody2D& body, std::span<Collider2D* const> touching) override;

 private:
  float forceAngle_ = 90.0f;
  bool useGlobalAngle_ = false;
  float forceMagnitude_ = 10.0f;
  float linearDrag_ = 0.0f;
};

}  // namespace engine
