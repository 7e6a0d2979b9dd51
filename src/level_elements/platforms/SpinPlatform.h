#pragma once
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

// A wheel of platforms turning at a steady rate for ever. Its satellites sit
// at `range` from the centre; their Platform keeps them upright.
class SpinPlatform final : public engine::Component {
  TR_COMPONENT(SpinPlatform)

 public:
  float range = 0.0f;  // radius of the satellites
  bool clockWise = false;
  float speed = 0.0f;                                  // seconds per half turn
  std::vector<engine::Ref<engine::Transform>> points;  // the satellites

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;
  void Start() override;
};
