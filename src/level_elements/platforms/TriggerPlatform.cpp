/*
 * Turns the changes of several switches into runs of one platform. SwitchOn and SwitchOff reduce
 * them to _isOn, and Switched halts the surface and picks a plain run or a cut-scene. The
 * cut-scene passes from RunShown through RunWatched to EndCutScene, each step called back by the
 * one before. RunWatched reads _isOn only when it starts, so a switching while the camera travels
 * out still counts.
 */
#include "level_elements/platforms/TriggerPlatform.h"

#include <algorithm>

#include "camera/CinematicView.h"
#include "level/GamePlayController.h"
#include "level_elements/switches/BaseSwitch.h"
#include "platform/data/FieldVisitor.h"

void TriggerPlatform::SwitchOn(engine::Ref<engine::Transform> target) {
  if (_isOn) return;
  _isOn = true;
  Switched(target);
}

void TriggerPlatform::SwitchOff(engine::Ref<engine::Transform> target) {
  if (!_isOn) return;
  // Held on while any of its switches is still on.
  if (SwitchesOn() > 0) return;
  _isOn = false;
  Switched(target);
}

void TriggerPlatform::Switched(engine::Ref<engine::Transform> target) {
  KillTweens();
  switch (_cutScene) {
    case CutScene::CameraOut: return;  // the camera's arrival runs the way the switch now says
    // The new run brings its own EndCutScene, so the scene still ends after a change of direction.
    case CutScene::Running: return RunWatched();
    case CutScene::None: break;
  }
  if (CinematicPending())
    RunShown(target);
  else
    RunPlain(_isOn);
}

bool TriggerPlatform::CanSwitchByCinematic(bool newState) const {
  if (!CinematicPending()) return false;
  // Turning off: only the last switch still on starts the run back.
  return newState ? !_isOn : SwitchesOn() == 1;
}

bool TriggerPlatform::CinematicPending() const {
  return useCinematic && platform && CinematicView::Instance() != nullptr;
}

int TriggerPlatform::SwitchesOn() const {
  return static_cast<int>(
      std::count_if(switches.begin(), switches.end(), [](const engine::Ref<BaseSwitch>& s) { return s && s->IsOn(); }));
}

void TriggerPlatform::RunPlain(bool forward) {
  const engine::Ref<TriggerPlatform> self(this);
  PlaySoundMoving();
  Run(forward ? kForward : kBackward, true,
      [self] {
        if (self) self->PlaySoundStop();
      },
      {});
}

void TriggerPlatform::RunShown(engine::Ref<engine::Transform> target) {
  // Cleared before the camera starts, so later switchings take the plain run.
  useCinematic = false;
  _cutScene = CutScene::CameraOut;
  // Kept apart from _isOn, which may change before the scene ends.
  _cutSceneOfSwitchOn = _isOn;
  _cutSceneTarget = target;
  const engine::Ref<TriggerPlatform> self(this);
  CinematicView::Instance()->StartCinematic(platform->transform(), [self] {
    if (self) self->RunWatched();
  });
}

// The run the switches ask for now, followed by the camera.
void TriggerPlatform::RunWatched() {
  _cutScene = CutScene::Running;
  const engine::Ref<TriggerPlatform> self(this);
  const engine::Ref<engine::Transform> surface = platform ? platform->transform() : engine::Ref<engine::Transform>();
  const auto follow = [surface] {
    CinematicView* view = CinematicView::Instance();
    if (view && surface) view->UpdateCameraPosition(surface->position());
  };
  PlaySoundMoving();
  // Switched on at waypoint 0 and off again before the camera arrives, the platform has not moved:
  // the backward run completes at once and the camera goes back.
  Run(_isOn ? kForward : kBackward, true,
      [self] {
        if (self) self->EndCutScene();
      },
      follow);
}

void TriggerPlatform::EndCutScene() {
  // Reset before the camera returns, so a switching during its way back starts a run of its own.
  _cutScene = CutScene::None;
  PlaySoundStop();
  const engine::Ref<TriggerPlatform> self(this);
  const auto cameraBack = [self, ofSwitchOn = _cutSceneOfSwitchOn] {
    if (self && ofSwitchOn) self->onTriggerEnd.Invoke();
  };
  // Without the ball to return to, the camera comes back to the platform and still releases the level.
  engine::Ref<engine::Transform> back = _cutSceneTarget;
  if (!back && platform) back = platform->transform();
  CinematicView* view = CinematicView::Instance();
  if (view && back) {
    view->MoveBack(back, cameraBack);
    return;
  }
  cameraBack();
  if (auto* level = GamePlayController::Instance()) level->PauseForCinematic(false);
}

void TriggerPlatform::Fields(engine::data::FieldVisitor& f) {
  BaseMovingPlatform::Fields(f);
  f("onTriggerEnd", onTriggerEnd);
  f("switches", switches);
  f("useCinematic", useCinematic);
}
