/*
 * Follows the last used input kind and turns it into three results: the group's alpha, the
 * object's scale and the rig's bottomCover. Start fits and lays out before the first Show, because
 * Cover reads the band's corners on screen. After that Update calls Show only when the kind
 * changes, so a running fade is not restarted, and refreshes the fit and the cover as the window
 * changes.
 */
#include "level/TouchControls.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTween.h"

void TouchControls::Fields(engine::data::FieldVisitor& f) {
  f("group", group);
  f("band", band);
  f("rig", rig);
  f("shownAlpha", shownAlpha);
}

// Screen y grows downward here, so the band's top edge is its smallest corner y. With a height of
// 1080 and a top edge at 810, the cover is (1080 - 810) / 1080 = 0.25.
float TouchControls::Cover() const {
  if (!_shown || !band) return 0.0f;
  const float height = static_cast<float>(engine::Input(engine()).state().screenHeight());
  if (height <= 0.0f) return 0.0f;
  engine::Vec2 corners[4];
  band->GetScreenCorners(corners);
  const float top = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return std::clamp((height - top) / height, 0.0f, 1.0f);
}

// A short side of 720 against a reference of 1080 on a canvas scaled 0.5 gives 720 / 1080 / 0.5 =
// 1.33. Without a canvas, or with a zero reference or scale, it stays 1.
float TouchControls::SizeFactor() const {
  const engine::ui::Canvas* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
  if (!canvas) return 1.0f;
  const engine::ui::Canvas& root = canvas->rootCanvas();
  const engine::Vec2 screen = root.renderingDisplaySize();
  const float reference = std::min(root.referenceResolution.x, root.referenceResolution.y);
  const float scale = root.scale();
  if (reference <= 0.0f || scale <= 0.0f) return 1.0f;
  return std::min(screen.x, screen.y) / reference / scale;
}

void TouchControls::FitToShortSide() {
  engine::ui::RectTransform* rect = GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const float factor = SizeFactor();
  const engine::Vec2 parent = rect->ParentSize();
  const engine::Vec2 stretched = parent / factor;  // scaled by factor, it covers the parent again
  // With the anchors at the parent's corners, sizeDelta is the difference from the parent's size:
  // a parent 1600 wide at factor 2 needs 800 - 1600 = -800.
  const engine::Vec2 sizeDelta = stretched - parent;
  const engine::Vec3 scale{factor, factor, 1.0f};
  // Already fitted to this screen and parent, and not moved since: setting it
  // again would only lay the band out anew, every frame.
  if (parent == _fittedParent && rect->anchorMin() == engine::Vec2{0.0f, 0.0f} &&
      rect->anchorMax() == engine::Vec2{1.0f, 1.0f} && rect->sizeDelta() == sizeDelta &&
      transform().localPosition() == _fittedAt && transform().localScale() == scale)
    return;
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta(sizeDelta);
  rect->SetAnchoredPosition({0.0f, 0.0f});
  transform().SetLocalScale(scale);
  _fittedParent = parent;
  _fittedAt = transform().localPosition();
}

void TouchControls::Start() {
  // The band's place on the screen needs the interface laid out once.
  FitToShortSide();
  engine::ui::Ui(engine()).Layout();
  Show(engine::Input(engine()).lastInputKind() == engine::InputKind::Touch, true);
}

void TouchControls::Update() {
  const bool touch = engine::Input(engine()).lastInputKind() == engine::InputKind::Touch;
  if (touch != _shown) Show(touch, false);
  FitToShortSide();
  // A resize moves the band's edge on the screen.
  if (rig) rig->bottomCover = Cover();
}

// _shown must be set before Cover is called, which returns 0 while it is false.
void TouchControls::Show(bool show, bool instant) {
  _shown = show;
  if (rig) rig->bottomCover = Cover();
  engine::ui::CanvasGroup* g = group.get();
  if (!g) return;
  const float alpha = show ? shownAlpha : 0.0f;
  // An earlier fade still running would go on writing alpha against the new one.
  engine().tweens().Kill(*g);
  if (instant) {
    g->alpha = alpha;
    return;
  }
  engine::ui::UiTween::Fade(*g, alpha, kFade).SetUpdate(true);
}
