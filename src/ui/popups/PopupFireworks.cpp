#include "ui/popups/PopupFireworks.h"

#include <algorithm>

#include "level/SpawnTemplate.h"
#include "platform/app/Engine.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/routines/RoutineWait.h"
#include "platform/ui/Canvas.h"
#include "sound/SimpleAudio.h"
#include "ui/popups/BasePopup.h"

namespace {

// The main camera's view at the size the popup's canvas draws.
bool MainView(const BasePopup& popup, engine::Viewport& view) {
  const engine::Camera* camera = engine::Camera::Main(popup.engine());
  const auto* canvas = popup.GetComponent<engine::ui::Canvas>();
  if (!camera || !canvas) return false;
  const engine::Vec2 display = canvas->renderingDisplaySize();
  view = camera->ViewportFor(static_cast<int>(display.x), static_cast<int>(display.y));
  return true;
}

// A world point of the main camera's view as the screen pixel the interface places by.
engine::Vec3 OnScreen(const BasePopup& popup, engine::Vec3 world) {
  engine::Viewport view;
  if (!MainView(popup, view)) return world;
  const engine::Vec2 pixel = view.WorldToPixel({world.x, world.y});
  return {pixel.x, pixel.y, 0.0f};
}

}  // namespace

engine::Routine PopupFireworks::Play(BasePopup& popup, engine::Ref<engine::Object> firework, float scale) {
  int count = 0;
  while (true) {
    co_await engine::RoutineWait::Seconds(popup.engine().random().Range(kMinWait, kMaxWait));
    ++count;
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
  engine::Viewport view;
  const float canvasScale = popup.transform().lossyScale().x;
  if (!MainView(popup, view) || canvasScale <= 0.0f) return 1.0f;
  return view.pixelsPerUnit() / canvasScale;
}
