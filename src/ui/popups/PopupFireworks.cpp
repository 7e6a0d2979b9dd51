/*
 * Play loops without an exit: each round waits a random time, then calls Burst, which turns a
 * random world point into a screen pixel and spawns a copy of the template there. Each copy made
 * is recorded in _bursts, the list Clear works from when the popup is switched off. WorldScale is
 * separate: a caller uses it to work out the scale it passes to Play.
 */
#include "ui/popups/PopupFireworks.h"

#include <algorithm>

#include "level/SpawnTemplate.h"
#include "platform/app/Engine.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/routines/RoutineWait.h"
#include "platform/ui/ScreenSpace.h"
#include "sound/SimpleAudio.h"
#include "ui/popups/BasePopup.h"

namespace {

// A world point of the main camera's view as the screen pixel the interface places by.
engine::Vec3 OnScreen(const BasePopup& popup, engine::Vec3 world) {
  const engine::Vec3 pixel = engine::ui::ScreenSpace::WorldToScreen(popup.engine(), world);
  return {pixel.x, pixel.y, 0.0f};
}

}  // namespace

engine::Routine PopupFireworks::Play(BasePopup& popup, engine::Ref<engine::Object> firework, float scale) {
  int count = 0;
  while (true) {
    co_await engine::RoutineWait::Seconds(popup.engine().random().Range(kMinWait, kMaxWait));
    ++count;
    // Counts from 1, so bursts 1 to 5 may sound and the sixth is silent. The counter is local, so
    // a new Play starts with sounding bursts again.
    Burst(popup, firework, scale, count <= kSounded);
  }
}

engine::GameObject* PopupFireworks::Burst(BasePopup& popup, const engine::Ref<engine::Object>& firework, float scale,
                                          bool withSound) {
  engine::Random& random = popup.engine().random();
  const float x = random.Range(-kHalfWidth, kHalfWidth);
  const float y = random.Range(kLow, kHigh);
  const engine::Vec3 at = OnScreen(popup, {x, y, kDepth});
  engine::GameObject* copy = SpawnTemplate(firework, popup.scene(), at, &popup.transform());
  if (!copy) return nullptr;
  // An interface copy is placed by its anchors on waking: put it back.
  copy->transform().SetPosition(at);
  copy->transform().SetLocalScale(engine::Vec3{scale, scale, scale});
  // Drops the references whose object is already gone, so the list does not keep growing during a
  // long opening.
  std::erase_if(_bursts, [](const engine::Ref<engine::GameObject>& burst) { return !burst; });
  _bursts.emplace_back(*copy);
  if (auto* audio = copy->GetComponent<SimpleAudio>(); audio && withSound) audio->PlaySound();
  return copy;
}

void PopupFireworks::Clear() {
  for (const engine::Ref<engine::GameObject>& burst : _bursts)
    if (burst && !burst->IsDestroying()) engine::Destroy(*burst);
  _bursts.clear();
}

float PopupFireworks::WorldScale(const BasePopup& popup) {
  const float canvasScale = popup.transform().lossyScale().x;
  // Guards the division below; a popup scaled to zero gets scale 1. Otherwise, with 90 pixels per
  // world unit and a canvas scale of 1.5, the result is 60.
  if (canvasScale <= 0.0f) return 1.0f;
  return engine::ui::ScreenSpace::PixelsPerUnit(popup.engine()) / canvasScale;
}
