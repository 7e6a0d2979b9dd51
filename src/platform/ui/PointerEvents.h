#pragma once
#include <functional>

#include "platform/data/Event.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/ui/IPointerHandler.h"

namespace engine::ui {

// Editor-wired pointer events for any interface element (a tutorial's
// "tap anywhere", a backdrop that closes its popup).
class PointerEvents final : public Component, public IPointerHandler {
  TR_COMPONENT(PointerEvents)

 public:
  Event<> onPointerDown;
  Event<> onPointerUp;
  Event<> onPointerEnter;
  Event<> onPointerExit;
  Event<> onClick;
  std::function<void(const PointerEventData&)> onDrag;  // runtime listener only

  void Fields(data::FieldVisitor& f) override;

  void OnPointerEnter(const PointerEventData&) override { onPointerEnter.Invoke(); }
  void OnPointerExit(const PointerEventData&) override { onPointerExit.Invoke(); }
  void OnPointerDown(const PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(const PointerEventData&) override { onPointerUp.Invoke(); }
  void OnPointerClick(const PointerEventData&) override { onClick.Invoke(); }
  void OnDrag(const PointerEventData& data) override {
    if (onDrag) onDrag(data);
  }
};

}  // namespace engine::ui
