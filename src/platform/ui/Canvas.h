#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"

namespace engine::ui {

enum class CanvasScaleMode {
  ConstantPixelSize = 0,    // scaleFactor pixels per canvas unit
  ScaleWithScreenSize = 1,  // the reference resolution stretched to the screen
};

// How ScaleWithScreenSize fits the reference resolution to the screen.
enum class ScreenMatchMode {
  MatchWidthOrHeight = 0,  // a blend of the two fits, by matchWidthOrHeight
  Expand = 1,              // by the limiting side: the whole reference area always shows
};

// A screen-space surface for interface elements. A root canvas (no canvas
// above it) covers the screen: its Transform is placed at the screen's middle
// and scaled so one canvas unit is scale() pixels, y up, so every element's
// world position is its screen pixel. With ScaleWithScreenSize the scale
// blends, in log space, between fitting the reference width (match 0) and
// the reference height (match 1), or with screenMatchMode Expand fits the
// limiting side, so the canvas is never smaller than the reference in either
// direction: corner elements stay in their corners and a centred panel of the
// reference size fits any screen shape.
//
// Canvases draw and take pointers in sortingOrder (higher on top, then in
// hierarchy order inside one canvas). A canvas under another shares its
// parent's order unless overrideSorting gives it its own, which is how a
// popup sits above the one below it. Orders may change at any time. A
// disabled canvas hides everything under it.
class Canvas final : public Component {
  TR_COMPONENT(Canvas)

 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1920.0f, 1080.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1.0f;  // ConstantPixelSize

  void Fields(data::FieldVisitor& f) override;
  void SetSortingOrder(int order) { sortingOrder = order; }

  bool isRootCanvas() const;
  const Canvas& rootCanvas() const;
  // The order this canvas's content is drawn and hit at.
  int EffectiveSortingOrder() const;

  // Pixels per canvas unit for a screen of that size.
  float ScaleFor(Vec2 screenPixels) const;
  // The root canvas's pixels per canvas unit now.
  float scale() const;
  // The screen in pixels, and in canvas units.
  Vec2 renderingDisplaySize() const;
  Vec2 size() const;

  // A root canvas puts its Transform over the screen. Called by the layout pass.
  void PlaceOnScreen();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class UiSystem;
  // The fields that decide its content's place and order, as last laid out.
  struct Settings {
    int sortingOrder = 0;
    bool overrideSorting = false;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 0.0f;
    bool operator==(const Settings&) const = default;
  };
  Settings CurrentSettings() const;
  float CachedScale(Vec2 screen) const;
  // Whether the fields changed since the last call (the layout pass asks each frame).
  bool SettingsChanged();

  Settings laidOut_;
  bool layoutDirty_ = true;
  int firstIndex_ = 0;  // the drawing-order number of its first renderer, as last laid out
  // The scale for the last screen and settings it was asked for.
  mutable Vec2 scaleScreen_{-1.0f, -1.0f};
  mutable Settings scaleSettings_;
  mutable float scale_ = 1.0f;
  // The root canvas, found again when the hierarchy changed.
  mutable const Canvas* root_ = nullptr;
  mutable uint64_t rootVersion_ = ~uint64_t{0};
};

}  // namespace engine::ui

template <>
struct engine::data::EnumNames<engine::ui::CanvasScaleMode> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};

template <>
struct engine::data::EnumNames<engine::ui::ScreenMatchMode> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
