#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "ui/widgets/CustomButton.h"

// The switch lesson of level 7, for a player at tutorial step 3: the scene
// calls ActiveTutorial when one ball holds the plate, and a panel offers a
// copy of the switch button. Pressing the copy switches balls as the real
// button does, finishes the step and ends the lesson.
class TutorialLevel7 final : public engine::Component {
  TR_COMPONENT(TutorialLevel7)

 public:
  static constexpr int kStep = 3;

  engine::Ref<engine::ui::Button> fakeSwitch;
  engine::Ref<CustomButton> switchCharacter;
  engine::Ref<engine::GameObject> step;

  void Fields(engine::data::FieldVisitor& f) override;

  // Shows the panel while the lesson is still on.
  void ActiveTutorial();

 protected:
  void Start() override;

 private:
  void OnFakeSwitch();
};
