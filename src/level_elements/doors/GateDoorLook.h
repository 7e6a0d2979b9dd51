#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

// How an exit's door looks as its gate opens: the gate moves `travel` from
// closeY to openY (BasicGate), and the door rolls up into the top of its
// frame in step, so an open exit shows its doorway open inside the frame
// instead of a whole gate lifted into the air. doorTop is the door picture's
// top edge above its centre, in the door's local units.
class GateDoorLook final : public engine::Component {
  TR_COMPONENT(GateDoorLook)

 public:
  engine::Ref<engine::Transform> travel;
  engine::Ref<engine::Transform> door;
  float closeY = 0.0f;
  float openY = 1.0f;
  float doorTop = 0.5f;

  void Fields(engine::data::FieldVisitor& f) override;

  // 0 closed, 1 open, from where travel is.
  float Openness() const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Apply();

  float _restY = 0.0f;  // the door's local y when closed, taken at the start
};
