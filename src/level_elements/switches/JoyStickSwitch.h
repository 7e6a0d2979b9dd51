#pragma once
#include "level_elements/switches/BaseSwitch.h"
#include "sound/SimpleAudio.h"

// A lever that flips its state each time a listed body touches it (or only
// the first time), at the end of its flip.
class JoyStickSwitch : public BaseSwitch {
  TR_COMPONENT(JoyStickSwitch)

 public:
  float offAngle = 0.0f;  // the lever's local z angle, degrees, when off
  float onAngle = 0.0f;   // and when on
  bool oneTime = false;   // works only once
  engine::Ref<SimpleAudio> simpleAudio;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;

 private:
  bool _trigger = false;  // it has been worked
};
