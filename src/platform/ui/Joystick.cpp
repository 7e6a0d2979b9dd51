/*
 * Turns one pointer's press, drag and release into a stick input at most 1 long. Follow computes
 * the input from the pointer's offset to the base, and PlaceHandle draws the handle from that
 * input, so the input must be updated first. The press records which pointer holds the stick, and
 * events from others are ignored until Release clears it.
 */
#include "platform/ui/Joystick.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

void Joystick::Fields(data::FieldVisitor& f) {
  f("background", background);
  f("handle", handle);
  f("handleRange", handleRange);
  f("deadZone", deadZone);
  f("axis", axis);
  f("mode", mode);
  f("onPointerDown", onPointerDown);
  f("onPointerUp", onPointerUp);
}

RectTransform* Joystick::Base() const { return background ? background.get() : GetComponent<RectTransform>(); }

float Joystick::Reach() const {
  const RectTransform* base = Base();
  if (!base) return 0.0f;
  const Vec2 size = base->size();
  // Half the shorter side times handleRange: a 200 x 300 base with range 1 reaches 100 units.
  return 0.5f * std::min(size.x, size.y) * handleRange;
}

void Joystick::OnPointerDown(const PointerEventData& data) {
  // A second finger must not take over the stick, nor overwrite baseRest_ with the already moved
  // position.
  if (pressed_) return;
  pressed_ = true;
  pointer_ = data.pointerId;
  RectTransform* base = Base();
  // Floating needs a separate background; the joystick's own rectangle is never moved.
  if (mode == JoystickMode::Floating && base && base != GetComponent<RectTransform>()) {
    Transform& t = base->transform();
    baseRest_ = t.localPosition();
    // Put the base's centre, wherever its pivot is, under the pointer.
    const Vec2 offset = base->ScreenCenter() - t.position().xy();
    // With the base at (100, 100) and its centre at (150, 150), a press at (400, 300) puts the
    // base at (350, 250).
    const Vec2 at = data.point.screen - offset;
    t.SetPosition({at.x, at.y, t.position().z});
  }
  // Runs after the base has moved, so a floating stick starts from its centre, while a fixed one
  // takes the press offset at once.
  Follow(data.point.screen);
  onPointerDown.Invoke();
}

void Joystick::OnDrag(const PointerEventData& data) {
  if (!pressed_ || data.pointerId != pointer_) return;
  Follow(data.point.screen);
  if (onDrag) onDrag(input_);
}

void Joystick::OnPointerUp(const PointerEventData& data) {
  if (!pressed_ || data.pointerId != pointer_) return;
  Release();
  onPointerUp.Invoke();
}

void Joystick::OnDisable() {
  // Lets go without invoking onPointerUp, so listeners that need the end of a hold don't hear it
  // here.
  if (pressed_) Release();
}

void Joystick::Release() {
  pressed_ = false;
  input_ = {};
  PlaceHandle();
  RectTransform* base = Base();
  if (mode == JoystickMode::Floating && base && base != GetComponent<RectTransform>())
    base->transform().SetLocalPosition(baseRest_);
}

void Joystick::Follow(Vec2 screen) {
  const RectTransform* base = Base();
  const float reach = Reach();
  if (!base || reach <= 0.0f) return;
  Vec2 v = (base->ScreenToLocal(screen) - base->rect().center()) / reach;
  // The axis is dropped before the length is limited: at reach 100 an offset of (30, 400) gives a
  // horizontal 0.3, where limiting first would shrink it to about 0.07.
  if (axis == JoystickAxis::Horizontal) v.y = 0.0f;
  if (axis == JoystickAxis::Vertical) v.x = 0.0f;
  const float length = v.Length();
  if (length > 1.0f) v = v / length;
  // Input past the dead zone isn't rescaled: with deadZone 0.2, a length of 0.19 gives 0 and 0.21
  // stays 0.21.
  if (length < deadZone) v = {};
  input_ = v;
  PlaceHandle();
}

void Joystick::PlaceHandle() {
  RectTransform* knob = handle.get();
  const RectTransform* base = Base();
  if (!knob || !base) return;
  // Input (0.5, 0) at reach 100 puts the knob 50 units right of the base's centre.
  const Vec2 local = base->rect().center() + input_ * Reach();
  const Vec3 world = base->transform().TransformPoint({local.x, local.y, 0.0f});
  // Where the knob's centre goes, whatever its pivot.
  const Vec2 offset = knob->ScreenCenter() - knob->transform().position().xy();
  Transform& t = knob->transform();
  t.SetPosition({world.x - offset.x, world.y - offset.y, t.position().z});
}

}  // namespace engine::ui

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::JoystickAxis>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {{0, "Both"}, {1, "Horizontal"}, {2, "Vertical"}};
  return kNames;
}

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ui::JoystickMode>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {{0, "Fixed"}, {1, "Floating"}};
  return kNames;
}
