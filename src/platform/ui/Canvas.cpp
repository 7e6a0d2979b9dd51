/*
 * Turns canvas settings and the screen size into pixels per canvas unit, and fits a root canvas's
 * Transform over the screen. Scale and size queries go to the outermost canvas, whose pointer is
 * cached against the hierarchy version and whose scale is cached against the screen and settings.
 * Enabling adds the canvas to the interface system; disabling and destroying both note a hierarchy
 * change, so cached roots are looked up again.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

void Canvas::Fields(data::FieldVisitor& f) {
  f("sortingOrder", sortingOrder);
  f("overrideSorting", overrideSorting);
  f("scaleMode", scaleMode);
  f("referenceResolution", referenceResolution);
  f("screenMatchMode", screenMatchMode);
  f("matchWidthOrHeight", matchWidthOrHeight);
  f("scaleFactor", scaleFactor);
}

bool Canvas::isRootCanvas() const { return &rootCanvas() == this; }

// The walk runs to the top and keeps the last canvas met, so the outermost wins: with A over B
// over C, C gets A.
const Canvas& Canvas::rootCanvas() const {
  if (rootVersion_ == Transform::hierarchyVersion() && root_) return *root_;
  const Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  root_ = root;
  rootVersion_ = Transform::hierarchyVersion();
  return *root;
}

Canvas::Settings Canvas::CurrentSettings() const {
  return {sortingOrder, overrideSorting, scaleMode, referenceResolution, screenMatchMode, matchWidthOrHeight, scaleFactor};
}

// Asking consumes the change: the snapshot is updated here, so a second call with the same fields
// returns false.
bool Canvas::SettingsChanged() {
  const Settings now = CurrentSettings();
  if (now == laidOut_) return false;
  laidOut_ = now;
  return true;
}

// The nearest canvas that overrides, or else the root, decides. Under a root at 0 and an
// overriding popup at 10, a plain canvas set to 3 yields 10.
int Canvas::EffectiveSortingOrder() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c && (c->overrideSorting || c->isRootCanvas()))
      return c->sortingOrder;
  return sortingOrder;
}

float Canvas::ScaleFor(Vec2 screen) const {
  // The floor keeps the scale above zero, since size() divides by it.
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
    return 1.0f;
  if (screenMatchMode == ScreenMatchMode::Expand)
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  // Log space, so halfway between "twice as wide" and "half as tall" is 1.
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // For a 1920x1080 reference on a 3840x1080 screen the logs are 1 and 0, so match 0.5 gives
  // 2^0.5, about 1.41; Expand would give 1.
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vec2 Canvas::renderingDisplaySize() const {
  const InputState& state = Input(engine()).state();
  return {static_cast<float>(state.screenWidth()), static_cast<float>(state.screenHeight())};
}

float Canvas::CachedScale(Vec2 screen) const {
  const Settings settings = CurrentSettings();
  if (screen != scaleScreen_ || !(settings == scaleSettings_)) {
    scale_ = ScaleFor(screen);
    scaleScreen_ = screen;
    scaleSettings_ = settings;
  }
  return scale_;
}

float Canvas::scale() const { return rootCanvas().CachedScale(renderingDisplaySize()); }

// The screen read once: the input system is one engine, whichever canvas asks.
Vec2 Canvas::size() const {
  const Vec2 screen = renderingDisplaySize();
  return screen / rootCanvas().CachedScale(screen);
}

void Canvas::PlaceOnScreen() {
  if (!isRootCanvas()) return;
  const Vec2 screen = renderingDisplaySize();
  const float s = ScaleFor(screen);
  Transform& t = transform();
  t.SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, t.localPosition().z});
  // With a 1920x1080 screen at scale 1, canvas point (0, 540) lands at pixel y 540 - 540 = 0, the
  // top edge.
  t.SetLocalRotation(0.0f);
  // y flips: canvas units point up, screen pixels down.
  t.SetLocalScale({s, -s, 1.0f});
}

void Canvas::Awake() {
  transform().WatchHierarchy();
  PlaceOnScreen();
}
void Canvas::OnEnable() {
  layoutDirty_ = true;
  Ui(engine()).Add(*this);
}
void Canvas::OnDisable() {
  Transform::NoteHierarchyChange();  // the root canvases cached under it go stale
  Ui(engine()).Remove(*this);
}
// Canvases below hold the root as a raw pointer, so they must look it up again before using it.
void Canvas::OnDestroy() { Transform::NoteHierarchyChange(); }

}  // namespace engine::ui

// The numbers must match the enum's values; the static array keeps the returned span valid.
std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::CanvasScaleMode>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {{0, "ConstantPixelSize"}, {1, "ScaleWithScreenSize"}};
  return kNames;
}

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::ScreenMatchMode>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {{0, "MatchWidthOrHeight"}, {1, "Expand"}};
  return kNames;
}
