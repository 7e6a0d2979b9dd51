/*
 * Declares a gate with a single vertically moving leaf, leaving the trigger, key and sound logic
 * to its base class.
 */
#pragma once
#include "level_elements/doors/KeyedGate.h"
#include "platform/object/Transform.h"
#include "platform/tween/Ease.h"

// An exit with one leaf that slides up to open and bounces shut.
class BasicGate : public KeyedGate {
  TR_COMPONENT(BasicGate)

 public:
  engine::Ref<engine::Transform> gate;
  // Both heights are local to the leaf's parent. With the defaults it rises 4 units to open, over
  // the one second of MOVE_DURATION.
  float openY = 0.0f;
  float closeY = -4.0f;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;
  void OpenGate(std::function<void()> onStart, std::function<void()> onComplete) override;
  void CloseGate(std::function<void()> onStart, std::function<void()> onComplete) override;

 private:
  void MoveLeaf(float y, engine::Ease ease, std::function<void()> onStart, std::function<void()> onComplete);
};
