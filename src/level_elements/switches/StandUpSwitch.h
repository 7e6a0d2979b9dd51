#pragma once
#include "level_elements/switches/BaseSwitch.h"
#include "sound/SimpleAudio.h"

// A pressure plate: on from the end of its press while at least one listed
// body stands on it, off at the end of its release once the last has left.
class StandUpSwitch : public BaseSwitch {
  TR_COMPONENT(StandUpSwitch)

 public:
  engine::Ref<engine::Transform> off;  // where the plate sits when off; hidden at start
  engine::Ref<engine::Transform> on;   // and when on
  engine::Ref<SimpleAudio> simpleAudio;

  int countTrigger() const { return _countTrigger; }

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
  void TriggerExit(const std::string& triggerTag, engine::Transform& triggerObject) override;

 private:
  // The plate's tween toward a marker; the plate stays put without one.
  MakeTween PlateTo(const engine::Ref<engine::Transform>& marker) const;
  void PlaySound();

  int _countTrigger = 0;
};
