/*
 * Reads a control's bindings from the input state: Held tells whether any of them is active, and
 * Offset how far they push the stick. Nothing is stored between calls.
 */
#include "platform/input/VirtualControl.h"

#include <algorithm>

namespace engine {

bool BindingTrigger::Held(const InputState& state) const {
  switch (kind) {
    // Modifiers must match exactly, so holding an extra one stops the binding.
    case Kind::Key: return state.GetKey(key) && state.modifiers() == modifiers;
    case Kind::PadButton: return state.GetPadButton(padButton);
    case Kind::PadAxis: {
      const float v = state.GetPadAxis(axis);
      // The sign picks the direction: 0.5 holds from 0.5 up, -0.5 from -0.5 down, and 0 never
      // holds.
      return threshold > 0.0f ? v >= threshold : threshold < 0.0f && v <= threshold;
    }
    case Kind::Mouse: return state.GetMouseButton(mouse);
  }
  return false;
}

namespace {

Vec2 StickValue(const StickAxes& axes, const InputState& state) {
  const Vec2 v{state.GetPadAxis(axes.x), state.GetPadAxis(axes.y)};
  // The dead zone applies to the length of both axes together; beyond it the value is passed on
  // unscaled.
  return v.Length() > axes.deadZone ? v : Vec2{};
}

}  // namespace

bool VirtualControl::Held(const InputState& state) const {
  auto held = [&state](const BindingTrigger& t) { return t.Held(state); };
  return std::any_of(press.begin(), press.end(), held) ||
         std::any_of(pushes.begin(), pushes.end(), [&](const StickPush& p) { return held(p.trigger); }) ||
         (padStick && StickValue(*padStick, state) != Vec2{}) || (mouseDrag && state.GetMouseButton(*mouseDrag));
}

// Pushes (1, 0) and (0, 1) add up to length 1.41 and are cut to 1, so a diagonal reaches no
// further than a single key. Opposite pushes cancel to zero, though Held is still true.
Vec2 VirtualControl::Offset(const InputState& state) const {
  Vec2 push;
  for (const StickPush& p : pushes)
    if (p.trigger.Held(state)) push += p.direction;
  if (padStick) push += StickValue(*padStick, state);
  // Keys push all the way; a stick pushes as far as it is tilted, never past the reach.
  Vec2 offset = push.Length() > 1.0f ? push.Normalized() * reach : push * reach;
  // Added after the limit above, so reach does not bound a mouse drag here.
  if (mouseDrag && state.GetMouseButton(*mouseDrag))
    offset += state.mousePosition() - state.mousePressPosition(*mouseDrag);
  return offset;
}

}  // namespace engine
