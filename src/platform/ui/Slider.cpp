/*
 * Turns pointer positions and assigned values into a limited value_, and shows it through the
 * anchors of the fill and the handle. A pointer position becomes a fraction along the slide area,
 * then a value in the range, and ends in Set, the common path for changes by pointer or by code.
 * Set stores the value, updates the visuals and only then notifies, so listeners see a finished
 * slider.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

void Slider::Fields(data::FieldVisitor& f) {
  Selectable::Fields(f);
  f("fillRect", fillRect);
  f("handleRect", handleRect);
  f("direction", direction);
  f("minValue", minValue);
  f("maxValue", maxValue);
  f("wholeNumbers", wholeNumbers);
  f("value", value_);
  f("onValueChanged", onValueChanged);
}

bool Slider::horizontal() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamped(float value) const {
  // minValue may be the larger of the two, whereas std::clamp needs its bounds in order.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  float v = std::clamp(value, lo, hi);
  // Rounding can leave the range, hence the second clamp: with limits 0.5 and 3.5, the value 3.5
  // rounds to 4 and is brought back to 3.
  if (wholeNumbers) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
  return v;
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero; the slider then reads as being at its start.
  if (std::fabs(maxValue - minValue) < 1e-9f) return 0.0f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::Set(float value, bool notify) {
  const float v = Clamped(value);
  // Compared after clamping, so pushing past a limit already reached sends no event. The visuals
  // are still refreshed, as the limits or direction may have changed since.
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

const RectTransform* Slider::SlideArea() const {
  for (const RectTransform* part : {handleRect.get(), fillRect.get()})
    if (part && part->transform().parent())
      if (const auto* area = part->transform().parent()->gameObject().GetComponent<RectTransform>()) return area;
  return GetComponent<RectTransform>();
}

void Slider::SetFromPointer(Vec2 screen) {
  const RectTransform* area = SlideArea();
  if (!area) return;
  const Rect r = area->rect();
  const Vec2 local = area->ScreenToLocal(screen);
  const float from = horizontal() ? r.min.x : r.min.y, length = horizontal() ? r.size().x : r.size().y;
  if (length <= 0.0f) return;
  // On an area from -100 to 100, a local position of 50 gives 150 / 200 = 0.75; a reversed
  // direction turns that into 0.25.
  float t = std::clamp(((horizontal() ? local.x : local.y) - from) / length, 0.0f, 1.0f);
  if (reversed()) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data.point.screen);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.point.screen);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const float at = reversed() ? 1.0f - t : t;
  if (RectTransform* fill = fillRect.get()) {
    // The fill grows from the end where the value starts. Reversed at t = 0.25, at is 0.75 and the
    // fill spans 0.75 to 1.
    const float lo = reversed() ? at : 0.0f, hi = reversed() ? 1.0f : at;
    fill->SetAnchors(horizontal() ? Vec2{lo, 0.0f} : Vec2{0.0f, lo}, horizontal() ? Vec2{hi, 1.0f} : Vec2{1.0f, hi});
  }
  if (RectTransform* handle = handleRect.get())
    handle->SetAnchors(horizontal() ? Vec2{at, 0.0f} : Vec2{0.0f, at}, horizontal() ? Vec2{at, 1.0f} : Vec2{1.0f, at});
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Fields writes value_ directly, so the limits are applied here, without notifying listeners.
  value_ = Clamped(value_);
  UpdateVisuals();
}

}  // namespace engine::ui

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::SliderDirection>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {
      {0, "LeftToRight"}, {1, "RightToLeft"}, {2, "BottomToTop"}, {3, "TopToBottom"}};
  return kNames;
}
