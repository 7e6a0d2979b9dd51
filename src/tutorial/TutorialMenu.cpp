/*
 * Runs the menu lesson only while the saved step matches and a start button is wired; otherwise
 * the object turns itself off.
 */
#include "tutorial/TutorialMenu.h"

#include "player/UserDataController.h"
#include "tutorial/SharedEvents.h"

void TutorialMenu::Fields(engine::data::FieldVisitor& f) {
  f("step1", step1);
  f("startButton", startButton);
  f("fakeButton", fakeButton);
}

void TutorialMenu::Start() {
  if (UserDataController::GetTutorialStep() != kStep || !startButton) {
    gameObject().SetActive(false);
    return;
  }
  const engine::Ref<TutorialMenu> self(this);
  // FinishStep listens to the real button alone. A press on the copy gets here through the shared
  // event, so it needs no listener of its own.
  startButton->onClick.AddListener(*this, [self] {
    if (self) self->FinishStep();
  });
  if (fakeButton) ShareEvent(fakeButton->onClick, startButton->onClick, *startButton, *this);
  if (step1) step1->SetActive(true);
}

// A second press before the level loads must not skip the next lesson.
void TutorialMenu::FinishStep() {
  if (UserDataController::GetTutorialStep() == kStep) UserDataController::SetFinishStep();
}
