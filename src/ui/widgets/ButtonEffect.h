#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/IPointerHandler.h"

// Beside a standard button: the button shrinks a little while it is pressed
// or hovered, and grows back when the pointer lets go or leaves. A button
// that is not interactable never shrinks, but always grows back on leaving.
class ButtonEffect final : public engine::Component, public engine::ui::IPointerHandler {
  TR_COMPONENT(ButtonEffect)

 public:
  static constexpr float kDuration = 0.1f;
  static constexpr float kPressedScale = 0.95f;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerEnter(const engine::PointerEventData& data) override;
  void OnPointerExit(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

 protected:
  void Awake() override;

 private:
  bool ButtonInteractable() const;
  void ScaleTo(float scale);

  engine::Ref<engine::ui::Button> _button;
  bool _isEnter = false;
};
