#pragma once
#include <vector>

#include "level_elements/light/Laser.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

// A ring of lasers that turns for ever from level start, each beam along its
// start point's up axis.
class RotateLaser final : public engine::Component {
  TR_COMPONENT(RotateLaser)

 public:
  engine::Ref<engine::Transform> container;  // turns, holding the lasers
  bool clockWise = false;
  float speed = 0.0f;  // seconds per full turn
  std::vector<engine::Ref<Laser>> lasers;
  float maxRange = 5.0f;

  // For the level editor: copies maxRange to the lasers.
  void OnvalueChange();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

 private:
  void AimLasers();
};
