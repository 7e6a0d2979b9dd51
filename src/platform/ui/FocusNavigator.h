#pragma once
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"

namespace engine {
class Engine;
class InputState;
}  // namespace engine

namespace engine::ui {

class FocusGroup;
class Selectable;

// Keyboard and gamepad navigation of the interface, one per Engine (see
// Focus()). In the input phase, after the frame's events, it takes the
// top-most visible FocusGroup (highest drawing order; of equal ones the
// latest enabled) and
//   - moves its focus with Left/Right/Up/Down (without Shift, which looks
//     around in a level), the d-pad, or the left stick pushed past half way;
//     with nothing that way, a scroll view around the focus scrolls instead;
//   - presses the focused control on Enter, Space or the pad's South button,
//     as a tap of a pointer of its own (kPointer): Enter, Down, Up, Click, Exit;
//   - shows the highlight while the last input came from a key or a pad.
// Groups below it hide their highlight and keep their focus for when they
// are on top again.
class FocusNavigator {
 public:
  static constexpr int kPointer = 990;
  static constexpr float kStickThreshold = 0.5f;

  FocusNavigator(const FocusNavigator&) = delete;
  FocusNavigator& operator=(const FocusNavigator&) = delete;

  void Add(FocusGroup& group);
  void Remove(FocusGroup& group);
  // The group the keys work now; null when none shows.
  FocusGroup* ActiveGroup() const;

  // The navigation step; the input phase runs it.
  void Run();

 private:
  friend FocusNavigator& Focus(Engine& engine);
  struct Hook;
  explicit FocusNavigator(Engine& engine) : engine_(engine) {}

  Vec2 Direction(const InputState& state);
  static bool SubmitPressed(const InputState& state);
  void Press(Selectable& target);

  Engine& engine_;
  std::vector<Ref<FocusGroup>> groups_;  // in the order they were enabled
  Vec2 stick_;                           // the left stick's last step, to press once per push
};

// The focus navigator of an engine, created on first use, after the engine's
// input system (so it sees each frame's events applied).
FocusNavigator& Focus(Engine& engine);

}  // namespace engine::ui
