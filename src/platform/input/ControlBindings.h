#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/PointerRouter.h"
#include "platform/input/VirtualControl.h"

namespace engine {

// The key and gamepad bindings of the on-screen controls, so a desktop player
// never needs the mouse in a level. Each control presses through a pointer of
// its own (kFirstPointer + its index), so the control cannot tell a key from a
// finger, and holding a key while a finger also presses works like two fingers.
//
// Defaults (names of the level's controls):
//   moveLeft      Left, A, pad d-pad left, left stick left
//   moveRight     Right, D, pad d-pad right, left stick right
//   jump          Space, W, Up, pad South
//   changeTarget  Tab, Q, pad West, pad North
//   pauseButton   pad Start (Escape, pad Back and East reach it as the back key, see InputSystem)
//   joyStick      Shift + arrows, right stick, mouse right-drag
class ControlBindings {
 public:
  static constexpr int kFirstPointer = 1000;
  static constexpr int kTapPointer = kFirstPointer - 1;

  static std::vector<VirtualControl> Defaults();

  ControlBindings() : controls_(Defaults()), held_(controls_.size()) {}

  const std::vector<VirtualControl>& controls() const { return controls_; }
  // Releases whatever the old set held, then takes the new one.
  void Set(std::vector<VirtualControl> controls, PointerRouter& router);

  // Presses and releases controls so they match what is held now; moves the
  // pointers of stick controls. Called after every input event.
  void Update(const InputState& state, PointerRouter& router);
  // Presses and releases a control at once, as a quick tap: Enter, Down, Up,
  // Click, Exit. False when no control has that name.
  bool Tap(std::string_view control, PointerRouter& router) const;
  void ReleaseAll(PointerRouter& router);

 private:
  struct Held {
    bool engaged = false;
    Vec2 anchor;
    Vec2 offset;
  };

  void Engage(size_t index, Vec2 offset, PointerRouter& router);
  void Release(size_t index, PointerRouter& router);
  static int PointerOf(size_t index) { return kFirstPointer + static_cast<int>(index); }

  std::vector<VirtualControl> controls_;
  std::vector<Held> held_;  // one per control
};

}  // namespace engine
