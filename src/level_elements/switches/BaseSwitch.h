#pragma once
#include <functional>

#include "core/ObjectTrigger.h"
#include "platform/data/Event.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tween/TweenManager.h"

class TriggerPlatform;

// A trigger that a ball works by touching it. It holds the on/off state, tells
// its platform of every change and raises switchOn / switchOff, through which
// a level wires it to any other element.
class BaseSwitch : public ObjectTrigger {
  TR_COMPONENT(BaseSwitch)

 public:
  engine::Ref<TriggerPlatform> triggerPlatform;  // driven by this switch; may be absent
  engine::Ref<engine::Transform> switchObj;      // the visible moving part
  float actionDuration = 0.0f;                   // seconds of its press or flip
  engine::Event<> switchOn;
  engine::Event<> switchOff;

  bool IsOn() const { return _isOn; }

  // `target` is the ball that worked the switch. The state changes before the
  // platform hears of it, so the platform counts this switch right.
  void SwitchOn(engine::Ref<engine::Transform> target);
  void SwitchOff(engine::Ref<engine::Transform> target);

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  // Whether changing to newState will start the platform's cut-scene.
  bool WillShowCinematic(bool newState) const;
  // Freezes the level for the cut-scene; called before the switch makes its
  // own tween, so that tween still runs.
  static void FreezeForCinematic();
  using MakeTween = std::function<engine::Tween(engine::TweenManager&, engine::Transform& part, float duration)>;
  // Tweens the moving part with `make`, linear and unscaled, then `done`;
  // without a part, `done` at once.
  void Animate(const MakeTween& make, std::function<void()> done);

  bool _isOn = false;  // its value in the level file is the initial state
};
