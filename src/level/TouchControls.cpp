#include "level/TouchControls.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTween.h"

void TouchControls::Fields(engine::data::FieldVisitor& f) {
  f("group", group);
  f("band", band);
  f("rig", rig);
  f("shownAlpha", shownAlpha);
}

float TouchControls::Cover() const {
  if (!_shown || !band) return 0.0f;
  const float height = static_cast<float>(engine::Input(engine()).state().screenHeight());
  if (height <= 0.0f) return 0.0f;
  engine::Vec2 corners[4];
  band->GetScreenCorners(corners);
  const float top = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return std::clamp((height - top) / height, 0.0f, 1.0f);
}

void TouchControls::Start() {
  // The band's place on the screen needs the interface laid out once.
  engine::ui::Ui(engine()).Layout();
  Show(engine::Input(engine()).lastInputKind() == engine::InputKind::Touch, true);
}

void TouchControls::Update() {
  const bool touch = engine::Input(engine()).lastInputKind() == engine::InputKind::Touch;
  if (touch != _shown) Show(touch, false);
  // A resize moves the band's edge on the screen.
  if (rig) rig->bottomCover = Cover();
}

void TouchControls::Show(bool show, bool instant) {
  _shown = show;
  if (rig) rig->bottomCover = Cover();
  engine::ui::CanvasGroup* g = group.get();
  if (!g) return;
  const float alpha = show ? shownAlpha : 0.0f;
  engine().tweens().Kill(*g);
  if (instant) {
    g->alpha = alpha;
    return;
  }
  engine::ui::UiTween::Fade(*g, alpha, kFade).SetUpdate(true);
}
