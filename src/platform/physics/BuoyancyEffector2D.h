#pragma once
#include "platform/physics/Effector2D.h"

namespace engine {

// A fluid below a surface line: bodies under it are pushed against gravity by
// density x submerged area x gravity, and slowed in proportion to their submerged
// area. A solid body of mass m and area A floats when density > m / A.
class BuoyancyEffector2D final : public Effector2D {
  TR_COMPONENT(BuoyancyEffector2D)

 public:
  // Height of the surface above the object's origin, in its local units.
  float surfaceLevel() const { return surfaceLevel_; }
  void SetSurfaceLevel(float value) { surfaceLevel_ = value; }
  // Kilograms per square unit.
  float density() const { return density_; }
  void SetDensity(float value) { density_ = value; }
  // Force per unit of speed and of submerged area.
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float value) { linearDrag_ = value; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float value) { angularDrag_ = value; }
  // The surface line in world space.
  float surfaceY() const;

  void Fields(data::FieldVisitor& f) override;

 protected:
  void ApplyTo(Rigidbody2D& body, std::span<Collider2D* const> touching) override;

 private:
  float surfaceLevel_ = 0.0f;
  float density_ = 2.0f;
  float linearDrag_ = 1.0f;
  float angularDrag_ = 1.0f;
};

}  // namespace engine
