/*
 * Runs one tutorial lesson as a sequence of phases: Roll, Switch, Jump, RedHome, Done. The real
 * controls are hidden and copies stand in for them, raising the real events, on which the lesson
 * listens as well. Button presses and the two doors opening move the phase on, and most panels
 * show after a delay. Handlers and delayed steps first compare the phase with the one they belong
 * to, so a repeated press or a late timer changes nothing.
 */
#include "tutorial/TutorialGamePlay.h"

#include "characters/CharacterController.h"
#include "level/GamePlayController.h"
#include "platform/app/Engine.h"
#include "player/UserDataController.h"
#include "tutorial/SharedEvents.h"

void TutorialGamePlay::Fields(engine::data::FieldVisitor& f) {
  f("pauseButton", pauseButton);
  f("fakePause", fakePause);
  f("left", left);
  f("right", right);
  f("jump", jump);
  f("change", change);
  f("fakeLeft", fakeLeft);
  f("fakeRight", fakeRight);
  f("fakeJump", fakeJump);
  f("fakeChange", fakeChange);
  f("moveCam", moveCam);
  f("fakeMoveCam", fakeMoveCam);
  f("step1", step1);
  f("step2", step2);
  f("step3", step3);
  f("step4", step4);
  f("step5", step5);
  f("blackScene", blackScene);
  f("handStep5", handStep5);
}

void TutorialGamePlay::Start() {
  // When the stored step is another one, the object switches itself off before anything is hidden
  // or wired, so the real controls stay as they are.
  if (UserDataController::GetTutorialStep() != kStep) {
    gameObject().SetActive(false);
    return;
  }
  HideRealControls();
  WireControls();
  WireExits();
  StartStep1();
}

void TutorialGamePlay::HideRealControls() {
  // The casts give the mixed control types one common pointer type for the list; a missing control
  // stays null and is skipped.
  for (engine::Component* real : {static_cast<engine::Component*>(pauseButton.get()), static_cast<engine::Component*>(left.get()),
                                  static_cast<engine::Component*>(right.get()), static_cast<engine::Component*>(jump.get()),
                                  static_cast<engine::Component*>(change.get()), static_cast<engine::Component*>(moveCam.get())})
    if (real) real->gameObject().SetActive(false);
}

void TutorialGamePlay::WireControls() {
  const engine::Ref<TutorialGamePlay> self(this);
  // Wraps a handler so that it does nothing once the lesson is gone, even if the event that holds
  // it lives on.
  auto call = [self](void (TutorialGamePlay::*handler)()) {
    return [self, handler] {
      if (self) (self.get()->*handler)();
    };
  };
  if (fakePause && pauseButton) ShareEvent(fakePause->onClick, pauseButton->onClick, *pauseButton, *this);
  // The lesson listens on the real button although it is hidden: the copy raises the real event,
  // which reaches this listener too.
  if (right) right->onEnter.AddListener(*this, call(&TutorialGamePlay::DisableBlackScene));
  ShareButton(fakeRight.get(), right.get());
  if (left) left->onEnter.AddListener(*this, call(&TutorialGamePlay::DisableBlackScene));
  ShareButton(fakeLeft.get(), left.get());
  if (jump) jump->onClick.AddListener(*this, call(&TutorialGamePlay::OnJumpClick));
  ShareButton(fakeJump.get(), jump.get());
  if (change) change->onClick.AddListener(*this, call(&TutorialGamePlay::OnChangeClick));
  ShareButton(fakeChange.get(), change.get());
  if (fakeMoveCam) {
    fakeMoveCam->onPointerDown.AddListener(*this, call(&TutorialGamePlay::OnMoveCamera));
    fakeMoveCam->onPointerUp.AddListener(*this, call(&TutorialGamePlay::OnEndMoveCamera));
  }
}

void TutorialGamePlay::ShareButton(CustomButton* copy, CustomButton* real) {
  if (!copy || !real) return;
  ShareEvent(copy->onClick, real->onClick, *real, *this);
  ShareEvent(copy->onEnter, real->onEnter, *real, *this);
  ShareEvent(copy->onExit, real->onExit, *real, *this);
}

void TutorialGamePlay::WireExits() {
  GamePlayController* game = GamePlayController::Instance();
  if (!game) return;
  const engine::Ref<TutorialGamePlay> self(this);
  // These are assigned, not added, so they replace any callback set before.
  game->onOpenBlue = [self] {
    if (self) self->OnBlueOpenDoor();
  };
  game->onOpenRed = [self] {
    if (self) self->OnRedOpenDoor();
  };
}

void TutorialGamePlay::StartStep1() {
  // Also reached by the timer from OnEndMoveCamera; once blue is home, that late call must not
  // bring the first panel back.
  if (_phase != Phase::Roll) return;
  SetOverlay(true);
  ShowOnly(step1.get());
}

void TutorialGamePlay::DisableBlackScene() { SetOverlay(false); }

// Blue is home: it stops where it is, and a moment later the switch panel shows.
void TutorialGamePlay::OnBlueOpenDoor() {
  if (_phase != Phase::Roll) return;
  // Advanced before the delay, so a second call is ignored. If the switch button is pressed during
  // the wait, the phase moves on to Jump and ShowStep2 then does nothing.
  _phase = Phase::Switch;
  if (GamePlayController* game = GamePlayController::Instance())
    if (CharacterController* ball = game->controlCharacter.get()) ball->CancelAllMove();
  SetShown(step1.get(), false);
  RunAfter(kStep2Delay, &TutorialGamePlay::ShowStep2);
}

void TutorialGamePlay::ShowStep2() {
  if (_phase != Phase::Switch) return;
  SetOverlay(true);
  SetShown(step2.get(), true);
}

void TutorialGamePlay::OnChangeClick() {
  LeavePanel(Phase::Switch, step2.get(), kStep3Delay, &TutorialGamePlay::MoveStep3);
}

void TutorialGamePlay::MoveStep3() { ShowPanel(Phase::Jump, step3.get()); }

void TutorialGamePlay::OnJumpClick() {
  LeavePanel(Phase::Jump, step3.get(), kStep4Delay, &TutorialGamePlay::MoveStep4);
}

void TutorialGamePlay::MoveStep4() { ShowPanel(Phase::RedHome, step4.get()); }

// The press the panel of `at` asks for: the overlay lifts, and the next
// panel shows after `delay`.
void TutorialGamePlay::LeavePanel(Phase at, engine::GameObject* panel, double delay, void (TutorialGamePlay::*next)()) {
  if (_phase != at) return;
  // Relies on the enum listing Switch, Jump and RedHome in a row, since the next panel's ShowPanel
  // checks for exactly that phase.
  _phase = static_cast<Phase>(static_cast<int>(at) + 1);
  SetOverlay(false);
  SetShown(panel, false);
  RunAfter(delay, next);
}

void TutorialGamePlay::ShowPanel(Phase at, engine::GameObject* panel) {
  if (_phase != at) return;
  SetOverlay(true);
  ShowOnly(panel);
}

// Red is home: the lesson is over and the level goes on to its win.
void TutorialGamePlay::OnRedOpenDoor() {
  // Accepted from any unfinished phase, so red may get home before the panels are through.
  if (_phase == Phase::Done) return;
  _phase = Phase::Done;
  // Stops the delayed steps still waiting, so no panel appears after the lesson has ended.
  engine().routines().KillAll(*this);
  // The step is finished only while it is still the stored one.
  if (UserDataController::GetTutorialStep() == kStep) UserDataController::SetFinishStep();
  SetOverlay(false);
  ShowOnly(nullptr);
}

void TutorialGamePlay::OnMoveCamera() {
  SetOverlay(false);
  SetShown(handStep5.get(), false);
}

void TutorialGamePlay::OnEndMoveCamera() {
  SetShown(step5.get(), false);
  RunAfter(kStep1Delay, &TutorialGamePlay::StartStep1);
}

void TutorialGamePlay::ShowOnly(engine::GameObject* panel) {
  // With nullptr every existing panel is hidden; an unset panel equals nullptr as well, but
  // SetShown skips it.
  for (engine::GameObject* each : {step1.get(), step2.get(), step3.get(), step4.get(), step5.get()})
    SetShown(each, each == panel);
}

void TutorialGamePlay::SetOverlay(bool on) { SetShown(blackScene.get(), on); }

void TutorialGamePlay::SetShown(engine::GameObject* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void TutorialGamePlay::RunAfter(double seconds, void (TutorialGamePlay::*step)()) {
  engine().routines().Run(*this, After(seconds, step));
}

engine::Routine TutorialGamePlay::After(double seconds, void (TutorialGamePlay::*step)()) {
  // The delay and the step are parameters by value, so the coroutine keeps them after RunAfter
  // returns. It uses this after the wait, so it is run with this component as owner.
  co_await engine::RoutineWait::Seconds(seconds);
  (this->*step)();
}
