#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"

// The first lesson, in the menu, for a player at tutorial step 0: a panel over
// the darkened menu with a copy of the start button. The copy raises the real
// button's click, so either one starts the level; the first press of either
// finishes the step.
class TutorialMenu final : public engine::Component {
  TR_COMPONENT(TutorialMenu)

 public:
  static constexpr int kStep = 0;

  engine::Ref<engine::GameObject> step1;
  engine::Ref<engine::ui::Button> startButton;
  engine::Ref<engine::ui::Button> fakeButton;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

 private:
  void FinishStep();
};
