#pragma once
#include "level_elements/doors/KeyedGate.h"
#include "platform/object/Transform.h"

// An exit with two leaves that slide apart sideways from the centre.
class GateFactory : public KeyedGate {
  TR_COMPONENT(GateFactory)

 public:
  engine::Ref<engine::Transform> gateLeft;
  engine::Ref<engine::Transform> gateRight;
  float openX = 0.0f;   // each leaf's distance from the centre when open
  float closeX = 0.0f;  // and when closed

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void OpenGate(std::function<void()> onStart, std::function<void()> onComplete) override;
  void CloseGate(std::function<void()> onStart, std::function<void()> onComplete) override;

 private:
  void MoveLeaves(float x, std::function<void()> onStart, std::function<void()> onComplete);
};
