#pragma once
#include "platform/data/Event.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/IPointerHandler.h"

// A button that acts on touch-down, for the level's move, jump and switch
// controls: onClick is raised at the press (never at the release), onEnter
// and onExit as the pointer comes and goes (a finger: touches and lifts).
// targetGraphic shrinks on press and enter and grows back when the pointer
// leaves; a release alone leaves it small.
class CustomButton final : public engine::Component, public engine::ui::IPointerHandler {
  TR_COMPONENT(CustomButton)

 public:
  static constexpr float kDuration = 0.1f;
  static constexpr float kPressedScale = 0.95f;

  engine::Ref<engine::Transform> targetGraphic;
  engine::Event<> onClick;
  engine::Event<> onEnter;
  engine::Event<> onExit;

  void Fields(engine::data::FieldVisitor& f) override;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerEnter(const engine::PointerEventData& data) override;
  void OnPointerExit(const engine::PointerEventData& data) override;

 private:
  void ScaleTo(float scale);

  bool _isEnter = false;
};
