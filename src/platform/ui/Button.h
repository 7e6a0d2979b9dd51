#pragma once
#include "platform/data/Event.h"
#include "platform/data/FieldVisitor.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

// A standard button: onClick when a pointer that pressed it is released over
// it (a key binding's tap counts), while it is interactable.
class Button final : public Selectable {
  TR_COMPONENT(Button)

 public:
  Event<> onClick;

  void Fields(data::FieldVisitor& f) override;

  bool navigable() const override { return true; }
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine::ui
