#pragma once
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "sound/SimpleAudio.h"

// Spikes that rise from `start` to `end` and fall back, forever from level
// start, with a pause before each move and a sound at the top.
class MovingSpike final : public engine::Component {
  TR_COMPONENT(MovingSpike)

 public:
  engine::Ref<engine::Transform> spike;
  engine::Ref<engine::Transform> start;
  engine::Ref<engine::Transform> end;
  float timeUp = 0.0f;
  float timeDown = 0.0f;
  float delayUp = 0.0f;
  float delayDown = 0.0f;
  engine::Ref<SimpleAudio> simpleAudio;

  void MoveUp();
  void MoveDown();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Next runs once the spike is there (a template: the callback holds no pointer).
  template <void (MovingSpike::*Next)()>
  void MoveTo(float y, float seconds, float delay);
  void Arrived();

  engine::Vec3 _startPos{};
  engine::Vec3 _endPos{};
};
