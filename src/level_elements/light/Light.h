#pragma once
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/LineRenderer.h"

// A puzzle beam traced every frame while active: it bounces off mirrors and
// lights the receiver it ends on. An inactive light keeps its last drawn line.
class Light final : public engine::Component {
  TR_COMPONENT(Light)

 public:
  // Two facing mirrors would bounce a ray for ever; the beam ends where it
  // stands after this many segments.
  static constexpr int kMaxSegments = 32;

  bool active = true;
  engine::Ref<engine::LineRenderer> laserLine;
  engine::Ref<engine::Transform> startPoint;
  engine::Ref<engine::Transform> endPoint;  // put at the beam's end
  int layerMask = engine::PhysicsLayers::kAllMask;
  float delta = 0.0f;  // how far back along the ray from a mirror hit the next ray starts
  float maxDistance = 10000.0f;

  void SetDirection(engine::Vec2 direction) { _direction = direction; }
  void AutoUpdateDirection();
  void Active(bool isActive) { active = isActive; }

  engine::Vec2 direction() const { return _direction; }
  const std::vector<engine::Vec3>& points() const { return _laserPoints; }

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override { AutoUpdateDirection(); }
  void Update() override;

 private:
  void GetLaserPoint();
  // One ray of the beam; false when the beam ends with it.
  bool Segment(engine::Vec2& origin, engine::Vec2& direction);

  float _distance = 0.0f;  // length of the first segment, last frame
  std::vector<engine::Vec3> _laserPoints;
  engine::Vec2 _direction{};
};
