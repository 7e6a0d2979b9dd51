/*
 * Turns held keys, pad input and mouse drags into pointer presses on named on-screen controls.
 * Update compares what each control's bindings say now with what held_ remembers, and engages,
 * releases or moves where the two differ. controls_ and held_ share their indexes, and the index
 * also gives the pointer id, so both lists are replaced together in Set.
 */
#include "platform/input/ControlBindings.h"

namespace engine {
namespace {

using T = BindingTrigger;

VirtualControl Button(std::string name, std::vector<BindingTrigger> press) {
  VirtualControl c;
  c.control = std::move(name);
  c.press = std::move(press);
  return c;
}

VirtualControl LookStick() {
  VirtualControl c;
  c.control = "joyStick";
  // Unit pushes with y pointing down, so Up is -1.
  c.pushes = {{T::OfKey(Key::Left, Modifier::Shift), {-1.0f, 0.0f}},
              {T::OfKey(Key::Right, Modifier::Shift), {1.0f, 0.0f}},
              {T::OfKey(Key::Up, Modifier::Shift), {0.0f, -1.0f}},
              {T::OfKey(Key::Down, Modifier::Shift), {0.0f, 1.0f}}};
  c.padStick = StickAxes{};
  c.mouseDrag = MouseButton::Right;
  return c;
}

}  // namespace

// The place in this list decides the pointer id: moveLeft presses through 1000 and joyStick, the
// sixth, through 1005.
std::vector<VirtualControl> ControlBindings::Defaults() {
  return {
      Button("moveLeft", {T::OfKey(Key::Left), T::OfKey(Key::A), T::OfPad(GamepadButton::DpadLeft),
                          T::OfAxis(GamepadAxis::LeftX, -0.5f)}),
      Button("moveRight", {T::OfKey(Key::Right), T::OfKey(Key::D), T::OfPad(GamepadButton::DpadRight),
                           T::OfAxis(GamepadAxis::LeftX, 0.5f)}),
      Button("jump", {T::OfKey(Key::Space), T::OfKey(Key::W), T::OfKey(Key::Up), T::OfPad(GamepadButton::South)}),
      Button("changeTarget",
             {T::OfKey(Key::Tab), T::OfKey(Key::Q), T::OfPad(GamepadButton::West), T::OfPad(GamepadButton::North)}),
      Button("pauseButton", {T::OfPad(GamepadButton::Start)}),
      LookStick(),
  };
}

void ControlBindings::Set(std::vector<VirtualControl> controls, PointerRouter& router) {
  // Must come before the swap: the pointers still down belong to the old indexes and anchors.
  ReleaseAll(router);
  controls_ = std::move(controls);
  held_.assign(controls_.size(), Held{});
}

void ControlBindings::Update(const InputState& state, PointerRouter& router) {
  for (size_t i = 0; i < controls_.size(); ++i) {
    const bool held = controls_[i].Held(state);
    const Vec2 offset = held ? controls_[i].Offset(state) : Vec2{};
    if (held && !held_[i].engaged) {
      Engage(i, offset, router);
    } else if (!held && held_[i].engaged) {
      Release(i, router);
    } else if (held && offset != held_[i].offset) {
      held_[i].offset = offset;
      // Only a pointer that found its control moves; one that found none stays away.
      if (router.tracks(PointerOf(i))) router.Move(PointerOf(i), held_[i].anchor + offset);
    }
  }
}

void ControlBindings::Engage(size_t index, Vec2 offset, PointerRouter& router) {
  Held& h = held_[index];
  // Set before the lookup, so a control that isn't found is not searched for again on every event;
  // it takes a release and a new press.
  h.engaged = true;
  h.offset = offset;
  IPointerTarget* target = router.FindControl(controls_[index].control);
  if (!target) return;
  h.anchor = target->controlAnchor();
  router.PressOn(PointerOf(index), *target, h.anchor);
  // The press lands on the anchor and the offset follows as a move, so a stick sees a drag away
  // from its anchor.
  if (offset != Vec2{} && router.tracks(PointerOf(index))) router.Move(PointerOf(index), h.anchor + offset);
}

void ControlBindings::Release(size_t index, PointerRouter& router) {
  Held& h = held_[index];
  router.Up(PointerOf(index), h.anchor + h.offset, false);
  // Clearing engaged lets the next Update press again if the input is still held, also after
  // ReleaseAll.
  h = Held{};
}

void ControlBindings::ReleaseAll(PointerRouter& router) {
  for (size_t i = 0; i < held_.size(); ++i)
    if (held_[i].engaged) Release(i, router);
}

bool ControlBindings::Tap(std::string_view control, PointerRouter& router) const {
  IPointerTarget* target = router.FindControl(control);
  if (!target) return false;
  const Vec2 anchor = target->controlAnchor();
  // Pointer 999 lies just below the bindings' ids, so a tap never reuses the pointer of a held
  // control.
  router.PressOn(kTapPointer, *target, anchor);
  router.Up(kTapPointer, anchor, false);
  return true;
}

}  // namespace engine
