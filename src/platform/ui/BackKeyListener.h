#pragma once
#include "platform/data/Event.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/ui/BackKeySubscription.h"

namespace engine::ui {

// The back key as an editor-wired event, heard while the component is
// enabled; the newest enabled listener hears it first (a popup opened last).
// With consume it keeps the key from older listeners and the back control.
class BackKeyListener final : public Component {
  TR_COMPONENT(BackKeyListener)

 public:
  Event<> onBack;
  bool consume = true;

  void Fields(data::FieldVisitor& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { subscription_.Reset(); }

 private:
  BackKeySubscription subscription_;
};

}  // namespace engine::ui
