#include "tutorial/TutorialLevel4.h"

#include "player/UserDataController.h"
#include "tutorial/SharedEvents.h"

void TutorialLevel4::Fields(engine::data::FieldVisitor& f) {
  f("tutorial", tutorial);
  f("blackScene", blackScene);
  f("fakeMoveCam", fakeMoveCam);
  f("moveCam", moveCam);
}

void TutorialLevel4::Start() {
  if (tutorial) tutorial->SetActive(true);
  if (!fakeMoveCam) return;
  ShareLook();
  const engine::Ref<TutorialLevel4> self(this);
  fakeMoveCam->onPointerDown.AddListener(*this, [self] {
    if (self) self->OnMoveCamera();
  });
  fakeMoveCam->onPointerUp.AddListener(*this, [self] {
    if (self) self->OnEndMoveCamera();
  });
}

void TutorialLevel4::ShareLook() {
  engine::ui::Joystick* real = moveCam.get();
  if (!real) return;
  ShareEvent(fakeMoveCam->onPointerDown, real->onPointerDown, *real, *this);
  ShareEvent(fakeMoveCam->onPointerUp, real->onPointerUp, *real, *this);
  const engine::Ref<engine::ui::Joystick> look(real);
  fakeMoveCam->onDrag = [look](engine::Vec2 input) {
    if (look && look->onDrag) look->onDrag(input);
  };
}

void TutorialLevel4::OnMoveCamera() {
  if (blackScene) blackScene->SetActive(false);
}

// The lesson runs at every start of the level, but only a player at its own
// step moves on: a replayed level 4 must not skip the switch lesson.
void TutorialLevel4::OnEndMoveCamera() {
  gameObject().SetActive(false);
  if (UserDataController::GetTutorialStep() == kStep) UserDataController::SetFinishStep();
}
