/*
 * Ties the switch lesson to the saved tutorial step: at any other step Start turns the object off,
 * and a later ActiveTutorial finds it inactive and shows nothing.
 */
#include "tutorial/TutorialLevel7.h"

#include "player/UserDataController.h"

void TutorialLevel7::Fields(engine::data::FieldVisitor& f) {
  f("fakeSwitch", fakeSwitch);
  f("switchCharacter", switchCharacter);
  f("step", step);
}

void TutorialLevel7::Start() {
  if (UserDataController::GetTutorialStep() != kStep) {
    gameObject().SetActive(false);
    return;
  }
  if (!fakeSwitch) return;
  const engine::Ref<TutorialLevel7> self(this);
  fakeSwitch->onClick.AddListener(*this, [self] {
    if (self) self->OnFakeSwitch();
  });
}

void TutorialLevel7::ActiveTutorial() {
  if (gameObject().activeInHierarchy() && step) step->SetActive(true);
}

void TutorialLevel7::OnFakeSwitch() {
  // Checked apart from the step, so the lesson still finishes and hides when no real button is
  // wired.
  if (switchCharacter) switchCharacter->onClick.Invoke();
  if (UserDataController::GetTutorialStep() == kStep) UserDataController::SetFinishStep();
  gameObject().SetActive(false);
}
