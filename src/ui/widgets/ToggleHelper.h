#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"

// Shows a toggle's state with two pictures: onGroup while it is on, offGroup
// while it is off, cross-fading over 0.1 s in unscaled time (the pause popup
// shows its switches while the level stands still). It follows every
// value-changed notification, so announcing the same value again changes
// nothing on screen.
class ToggleHelper final : public engine::Component {
  TR_COMPONENT(ToggleHelper)

 public:
  static constexpr float kDuration = 0.1f;

  engine::Ref<engine::ui::Graphic> onGroup;
  engine::Ref<engine::ui::Graphic> offGroup;
  engine::Ref<engine::ui::Toggle> toggle;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;

 private:
  void ApplyState(bool isOn);
};
