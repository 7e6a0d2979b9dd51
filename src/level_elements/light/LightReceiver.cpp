/*
 * Keeps one delayed LightInActive call per receiver and pushes it back with each hit, so the light
 * goes out only when hits stop.
 */
#include "level_elements/light/LightReceiver.h"

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/WeakCall.h"
#include "platform/time/Invoker.h"

void LightReceiver::LightTrigger() {
  // The event fires only on the change from unlit to lit, and its handlers still see
  // isReceiveLight as false.
  if (!isReceiveLight) OnLightReceive.Invoke();
  isReceiveLight = true;
  // Lit every frame: the pending call is pushed back, not made anew.
  engine::Invoker& invoker = engine().invoker();
  if (invoker.Reschedule(*this, "LightInActive", kLitTime)) return;
  invoker.CancelInvoke(*this);
  invoker.Invoke(*this, "LightInActive", kLitTime, engine::WeakCall(*this, &LightReceiver::LightInActive));
}

void LightReceiver::LightInActive() {
  isReceiveLight = false;
  OnLightInactive.Invoke();
}

void LightReceiver::Fields(engine::data::FieldVisitor& f) {
  f("OnLightReceive", OnLightReceive);
  f("OnLightInactive", OnLightInactive);
}
