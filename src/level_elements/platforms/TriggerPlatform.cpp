/*
 * Runs a track platform from switch events. Both entry points check _isOn, flip it and kill the
 * current run before starting the next, so two runs don't pull at the surface together. The run is
 * then either plain or a cut-scene, which chains callbacks: camera to the surface, the run, camera
 * back, then onTriggerEnd.
 */
#include "level_elements/platforms/TriggerPlatform.h"

#include <algorithm>

#include "camera/CinematicView.h"
#include "level_elements/switches/BaseSwitch.h"
#include "platform/data/FieldVisitor.h"

void TriggerPlatform::SwitchOn(engine::Ref<engine::Transform> target) {
  if (_isOn) return;
  _isOn = true;
  KillTweens();
  if (CinematicPending())
    RunShown(true, target);
  else
    RunPlain(true);
}

void TriggerPlatform::SwitchOff(engine::Ref<engine::Transform> target) {
  if (!_isOn) return;
  // Held on while any of its switches is still on.
  if (SwitchesOn() > 0) return;
  _isOn = false;
  KillTweens();
  if (CinematicPending())
    RunShown(false, target);
  else
    RunPlain(false);
}

bool TriggerPlatform::CanSwitchByCinematic(bool newState) const {
  // Asked before the switch changes, unlike the count in SwitchOff: with two switches on the count
  // is 2 and the answer false, with one it is 1 and the answer true.
  if (!CinematicPending()) return false;
  // Turning off: only the last switch still on starts the run back.
  return newState ? !_isOn : SwitchesOn() == 1;
}

bool TriggerPlatform::CinematicPending() const {
  return useCinematic && platform && CinematicView::Instance() != nullptr;
}

int TriggerPlatform::SwitchesOn() const {
  return static_cast<int>(
      std::ranges::count_if(switches, [](const engine::Ref<BaseSwitch>& s) { return s && s->IsOn(); }));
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

void TriggerPlatform::RunShown(bool forward, engine::Ref<engine::Transform> target) {
  // Cleared before the run starts, so a later switching finds nothing pending and takes the plain
  // path.
  useCinematic = false;
  const engine::Ref<TriggerPlatform> self(this);
  // Without the ball to return to, the camera comes back to the platform and still releases the level.
  const engine::Ref<engine::Transform> surface = platform->transform();
  const auto cameraBack = [self, forward] {
    if (self && forward) self->onTriggerEnd.Invoke();
  };
  const auto runEnded = [self, target, surface, cameraBack] {
    if (self) self->PlaySoundStop();
    if (CinematicView* view = CinematicView::Instance()) view->MoveBack(target ? target : surface, cameraBack);
  };
  const auto follow = [surface] {
    CinematicView* view = CinematicView::Instance();
    if (view && surface) view->UpdateCameraPosition(surface->position());
  };
  // The instance and platform are used untested here because CinematicPending checked both just
  // before the call.
  CinematicView::Instance()->StartCinematic(surface, [self, forward, runEnded, follow] {
    if (!self) return;
    self->PlaySoundMoving();
    self->Run(forward ? kForward : kBackward, true, runEnded, follow);
  });
}

void TriggerPlatform::Fields(engine::data::FieldVisitor& f) {
  BaseMovingPlatform::Fields(f);
  f("onTriggerEnd", onTriggerEnd);
  f("switches", switches);
  f("useCinematic", useCinematic);
}
