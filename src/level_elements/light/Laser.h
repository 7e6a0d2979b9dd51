#pragma once
#include <vector>

#include "level/CheckPoint.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/LineRenderer.h"

// A hazard beam traced every frame: it stops at the first thing it hits and
// hurts a ball there, every frame while it touches it. Its texture scrolls
// along the beam.
class Laser final : public engine::Component {
  TR_COMPONENT(Laser)

 public:
  engine::Ref<engine::LineRenderer> laserLine;
  float textureScrollSpeed = 0.0f;  // texture units per second
  float textureLengthScale = 0.01f;  // beam length covered by one texture repeat
  engine::Ref<engine::Transform> startPoint;
  int layerMask = engine::PhysicsLayers::kAllMask;
  engine::Ref<engine::Transform> end;  // put at the beam's end (impact effect)
  engine::Ref<CheckPoint> checkPoint;

  void SetRange(float range) { _maxDistance = range; }
  void SetDirection(engine::Vec2 direction) { _direction = direction; }
  // The direction follows startPoint's up axis.
  void AutoUpdateDirection();

  float range() const { return _maxDistance; }
  engine::Vec2 direction() const { return _direction; }
  const std::vector<engine::Vec3>& points() const { return _laserPoints; }

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  // A laser on its own points along startPoint until a gun or a ring turns it.
  void Awake() override { AutoUpdateDirection(); }
  void Update() override;

 private:
  void GetLaserPoint();
  void ScrollTexture();

  float _distance = 0.0f;
  float _maxDistance = 10000.0f;
  std::vector<engine::Vec3> _laserPoints;
  engine::Vec2 _direction{};
};
