#pragma once
#include "level_elements/light/Light.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

// Aims a light along this object's up axis every frame and switches it on and
// off (switch events call ActiveLight).
class LightSource final : public engine::Component {
  TR_COMPONENT(LightSource)

 public:
  engine::Ref<Light> light;
  bool activeLight = false;  // the light's state at level start

  void ActiveLight(bool isActive);

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override { ActiveLight(activeLight); }
  void Update() override;
};
