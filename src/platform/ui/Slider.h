#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/Event.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A value between minValue and maxValue, rounded to whole numbers when asked
// (a star rating). Pressing or dragging sets it from where the pointer is
// along the slide area: the parent of handleRect, else of fillRect, else the
// slider's own rectangle. The fill is stretched from the start to the value
// and the handle anchored at the value. SetValue notifies onValueChanged
// when the value changed; SetValueWithoutNotify does not.
class Slider final : public Selectable {
  TR_COMPONENT(Slider)

 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  void Fields(data::FieldVisitor& f) override;

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  // Its drags are its own: a scroll view around it leaves them alone.
  bool takesDrag() const override { return true; }

 protected:
  void OnEnable() override;

 private:
  float Clamped(float value) const;
  void Set(float value, bool notify);
  void SetFromPointer(Vec2 screen);
  const RectTransform* SlideArea() const;
  bool horizontal() const;
  bool reversed() const;
  void UpdateVisuals();

  float value_ = 0.0f;
};

}  // namespace engine::ui

template <>
struct engine::data::EnumNames<engine::ui::SliderDirection> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
