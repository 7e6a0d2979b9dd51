#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "ui/widgets/CustomButton.h"

// The first level's lesson, for a player at tutorial step 1: the real
// controls give way to copies on the lesson panels, and the panels follow the
// play: roll blue home (1), switch (2), jump (3), bring red home (4). The
// copies raise the real controls' events, so the level's own handlers drive
// the balls exactly as the real controls would. Red's exit finishes the step.
class TutorialGamePlay final : public engine::Component {
  TR_COMPONENT(TutorialGamePlay)

 public:
  static constexpr int kStep = 1;
  static constexpr double kStep2Delay = 0.5;  // game seconds from blue's exit to panel 2
  static constexpr double kStep3Delay = 1.0;  // from the switch to panel 3
  static constexpr double kStep4Delay = 1.3;  // from the jump to panel 4
  static constexpr double kStep1Delay = 1.0;  // from the look control's release back to panel 1

  engine::Ref<engine::ui::Button> pauseButton;
  // The pause button's copy, so the lesson can be paused (the back key taps it).
  engine::Ref<engine::ui::Button> fakePause;
  engine::Ref<CustomButton> left;
  engine::Ref<CustomButton> right;
  engine::Ref<CustomButton> jump;
  engine::Ref<CustomButton> change;
  engine::Ref<CustomButton> fakeLeft;
  engine::Ref<CustomButton> fakeRight;
  engine::Ref<CustomButton> fakeJump;
  engine::Ref<CustomButton> fakeChange;
  engine::Ref<engine::ui::Joystick> moveCam;
  engine::Ref<engine::ui::Joystick> fakeMoveCam;
  engine::Ref<engine::GameObject> step1;
  engine::Ref<engine::GameObject> step2;
  engine::Ref<engine::GameObject> step3;
  engine::Ref<engine::GameObject> step4;
  engine::Ref<engine::GameObject> step5;
  engine::Ref<engine::GameObject> blackScene;
  engine::Ref<engine::GameObject> handStep5;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

 private:
  // The panel the lesson stands at; presses meant for another panel wait.
  enum class Phase { Roll, Switch, Jump, RedHome, Done };

  void HideRealControls();
  void WireControls();
  void WireExits();
  void ShareButton(CustomButton* copy, CustomButton* real);

  void StartStep1();
  void DisableBlackScene();
  void OnBlueOpenDoor();
  void ShowStep2();
  void OnChangeClick();
  void MoveStep3();
  void OnJumpClick();
  void MoveStep4();
  void OnRedOpenDoor();
  void OnMoveCamera();
  void OnEndMoveCamera();
  void LeavePanel(Phase at, engine::GameObject* panel, double delay, void (TutorialGamePlay::*next)());
  void ShowPanel(Phase at, engine::GameObject* panel);

  void ShowOnly(engine::GameObject* panel);
  void SetOverlay(bool on);
  static void SetShown(engine::GameObject* panel, bool shown);
  void RunAfter(double seconds, void (TutorialGamePlay::*step)());
  engine::Routine After(double seconds, void (TutorialGamePlay::*step)());

  Phase _phase = Phase::Roll;
};
