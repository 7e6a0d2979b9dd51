/*
 * Handle sorts SDL events by type, looks up the engine's code or index for each, and sends the
 * result to the input system through Push. SyncScreen has to run before it, because mouse and
 * finger positions are computed from the scale, target size and game area stored there. Two maps
 * carry state from one event to the next, turning SDL's pad and finger ids into small numbers that
 * are reused once free. When focus or a pad is lost, the release methods read the input system's
 * state to find which buttons and keys still need an up event.
 */
#include "platform/input/sdl/SdlInputSource.h"

#include <algorithm>

#include "platform/input/InputSystem.h"

namespace engine::sdl {
namespace {

Key KeyOf(SDL_Scancode s) {
  // Works only while both enums list the range in the same unbroken order: SDL_SCANCODE_C is 2
  // past SDL_SCANCODE_A, so it becomes the Key 2 past Key::A.
  auto offset = [s](SDL_Scancode from, Key first) {
    return static_cast<Key>(static_cast<int>(first) + (static_cast<int>(s) - static_cast<int>(from)));
  };
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return offset(SDL_SCANCODE_A, Key::A);
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return offset(SDL_SCANCODE_1, Key::Digit1);
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return offset(SDL_SCANCODE_F1, Key::F1);
  switch (s) {
    // SDL numbers 0 after 9, not before 1, so the digit range above cannot include it.
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    case SDL_SCANCODE_AC_BACK: return Key::Back;
    default: return Key::Unknown;
  }
}

// Writes `out` only when it returns true; the extra side buttons return false, so a caller must
// test the result before reading the button.
bool MouseButtonOf(Uint8 button, MouseButton& out) {
  switch (button) {
    case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
    default: return false;
  }
}

bool PadButtonOf(Uint8 button, GamepadButton& out) {
  static constexpr std::pair<SDL_GameControllerButton, GamepadButton> kButtons[] = {
      {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
      {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
      {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
      {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
      {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
      {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
      {SDL_CONTROLLER_BUTTON_GUIDE, GamepadButton::Guide},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
  };
  for (const auto& [sdl, ours] : kButtons)
    if (sdl == button) {
      out = ours;
      return true;
    }
  return false;
}

bool PadAxisOf(Uint8 axis, GamepadAxis& out) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = GamepadAxis::LeftX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: out = GamepadAxis::LeftY; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: out = GamepadAxis::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = GamepadAxis::RightY; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = GamepadAxis::LeftTrigger; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = GamepadAxis::RightTrigger; return true;
    default: return false;
  }
}

// Sint16 reaches one further below zero than above, so -32768 / 32767 falls just under -1 and the
// clamp brings it back; 16384 gives about 0.5.
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

// Failing to start controller support is not fatal: padsOk_ stays false, OpenPad then does
// nothing, and keyboard, mouse and touch go on working.
SdlInputSource::SdlInputSource(InputSystem& input)
    : input_(input), padsOk_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
  // Pads already plugged in arrive as device-added events on the first poll.
}

SdlInputSource::~SdlInputSource() {
  // Closes the controllers while their subsystem is still up; left to the member destructors, they
  // would close after the quit below.
  pads_.clear();
  if (padsOk_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputSource::Push(const InputEvent& e) { input_.PushFromDevice(e); }

void SdlInputSource::SyncScreen(SDL_Window* window, SDL_Renderer* renderer) {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  if (SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0 || pw <= 0 || ph <= 0) return;
  SDL_GetWindowSize(window, &ww, &wh);
  // Updated before the size check below, since the window's size in points can change while its
  // pixel size stays the same. A 2560 pixel target over a 1280 point window gives 2.
  if (ww > 0 && wh > 0)
    pixelsPerPoint_ = {static_cast<float>(pw) / static_cast<float>(ww), static_cast<float>(ph) / static_cast<float>(wh)};
  // Both start at 0 and the target is known to be larger here, so the first successful call always
  // reports a size.
  if (pw == width_ && ph == height_) return;
  width_ = pw;
  height_ = ph;
  area_ = GameArea::Of(pw, ph);
  Push(InputEvent::ScreenSize(area_.width, area_.height));
}

// Pixels of the game area: a letterboxed window's bars lie outside it.
Vec2 SdlInputSource::FromWindow(int x, int y) const {
  // With 2 pixels per point and a game area starting at x = 100, window x = 300 becomes pixel 600
  // and then 500.
  return FromTarget({static_cast<float>(x) * pixelsPerPoint_.x, static_cast<float>(y) * pixelsPerPoint_.y});
}

Vec2 SdlInputSource::FromTarget(Vec2 pixel) const {
  // Not clamped: a point on the left or top bar comes out negative, and one on the far side
  // exceeds the area's size.
  return {pixel.x - static_cast<float>(area_.x), pixel.y - static_cast<float>(area_.y)};
}

void SdlInputSource::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!e.key.repeat) Push(InputEvent::KeyChange(KeyOf(e.key.keysym.scancode), e.type == SDL_KEYDOWN));
      break;
    case SDL_MOUSEMOTION:
      // A touch already arrives as its own finger pointer, so its made-up mouse motion would move
      // a second one.
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        Push(InputEvent::PointerMove(InputEvent::kMousePointer, FromWindow(e.motion.x, e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(e.button); break;
    case SDL_MOUSEWHEEL: HandleWheel(e.wheel); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(e.tfinger); break;
    // SDL gives a device index here but an instance id in the removed, button and axis events,
    // which is why OpenPad looks the id up itself.
    case SDL_CONTROLLERDEVICEADDED: OpenPad(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: ClosePad(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      GamepadButton button;
      const int pad = PadIndex(e.cbutton.which);
      // PadIndex is -1 for a pad that was never given a slot, and such a pad's events are ignored.
      if (pad >= 0 && PadButtonOf(e.cbutton.button, button))
        Push(InputEvent::PadButtonChange(pad, button, e.type == SDL_CONTROLLERBUTTONDOWN));
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      GamepadAxis axis;
      const int pad = PadIndex(e.caxis.which);
      if (pad >= 0 && PadAxisOf(e.caxis.axis, axis)) Push(InputEvent::PadAxisChange(pad, axis, AxisValue(e.caxis.value)));
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      break;
    case SDL_APP_WILLENTERBACKGROUND: ReleaseAll(); break;
    default: break;
  }
}

void SdlInputSource::HandleMouseButton(const SDL_MouseButtonEvent& e) {
  MouseButton button;
  if (e.which == SDL_TOUCH_MOUSEID || !MouseButtonOf(e.button, button)) return;
  const Vec2 at = FromWindow(e.x, e.y);
  Push(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(InputEvent::kMousePointer, at, button)
                                     : InputEvent::PointerUp(InputEvent::kMousePointer, at, button));
}

void SdlInputSource::HandleWheel(const SDL_MouseWheelEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  // SDL marks the wheel as flipped when the system reverses scrolling; a y of 1 then becomes -1,
  // so the direction no longer depends on that setting.
  const float flip = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  Push(InputEvent::Wheel(FromWindow(x, y), {flip * static_cast<float>(e.x), flip * static_cast<float>(e.y)}));
}

void SdlInputSource::HandleFinger(const SDL_TouchFingerEvent& e) {
  // Finger positions are fractions of the window, so they scale by the target's pixels directly,
  // without pixelsPerPoint_: 0.5 across a 1920 pixel target is 960.
  const Vec2 at = FromTarget({e.x * static_cast<float>(width_), e.y * static_cast<float>(height_)});
  if (e.type == SDL_FINGERDOWN) {
    // The lowest free id, so replays and logs read 1, 2, ... whatever SDL numbers.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_[e.fingerId] = id;
    Push(InputEvent::PointerDown(id, at));
    return;
  }
  auto it = fingers_.find(e.fingerId);
  // ReleaseAll empties the map, so a finger that stayed down through a focus loss is ignored until
  // it touches again.
  if (it == fingers_.end()) return;
  if (e.type == SDL_FINGERMOTION) {
    Push(InputEvent::PointerMove(it->second, at));
    return;
  }
  Push(InputEvent::PointerUp(it->second, at));
  fingers_.erase(it);
}

void SdlInputSource::OpenPad(int deviceIndex) {
  if (!padsOk_) return;
  // The instance id is only read from an opened controller, so it opens first; the unique_ptr
  // closes it again on every return that does not store it.
  std::unique_ptr<SDL_GameController, ControllerCloser> controller(SDL_GameControllerOpen(deviceIndex));
  if (!controller) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
  if (pads_.contains(id)) return;
  int index = 0;
  // Takes the lowest free slot: with 0 and 2 in use the new pad gets 1. If all are taken, index
  // ends at kMaxPads and the pad is closed unused.
  while (index < InputState::kMaxPads &&
         std::any_of(pads_.begin(), pads_.end(), [index](const auto& p) { return p.second.index == index; }))
    ++index;
  if (index < InputState::kMaxPads) pads_.emplace(id, Pad{index, std::move(controller)});
}

void SdlInputSource::ClosePad(SDL_JoystickID id) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  // Must come before the erase, which destroys the entry holding the index and closes the
  // controller.
  ReleasePad(it->second.index);
  pads_.erase(it);
}

int SdlInputSource::PadIndex(SDL_JoystickID id) const {
  auto it = pads_.find(id);
  return it == pads_.end() ? -1 : it->second.index;
}

void SdlInputSource::ReleasePad(int index) {
  const InputState& state = input_.state();
  for (size_t b = 0; b < CodeCount<GamepadButton>(); ++b)
    if (state.GetPadButton(static_cast<GamepadButton>(b), index))
      Push(InputEvent::PadButtonChange(index, static_cast<GamepadButton>(b), false));
  // Axes are set to rest without checking their state, unlike the buttons above, which get an up
  // only if held.
  for (size_t a = 0; a < CodeCount<GamepadAxis>(); ++a)
    Push(InputEvent::PadAxisChange(index, static_cast<GamepadAxis>(a), 0.0f));
}

void SdlInputSource::ReleaseAll() {
  const InputState& state = input_.state();
  for (size_t k = 0; k < CodeCount<Key>(); ++k)
    if (state.GetKey(static_cast<Key>(k))) Push(InputEvent::KeyChange(static_cast<Key>(k), false));
  for (size_t b = 0; b < CodeCount<MouseButton>(); ++b)
    if (state.GetMouseButton(static_cast<MouseButton>(b)))
      Push(InputEvent::PointerUp(InputEvent::kMousePointer, state.mousePosition(), static_cast<MouseButton>(b)));
  for (const auto& [sdlId, id] : fingers_) {
    // The up goes out even when the state has no such pointer, with a default position in place of
    // the last one.
    auto p = state.pointers().find(id);
    Push(InputEvent::PointerUp(id, p == state.pointers().end() ? Vec2{} : p->second.position));
  }
  fingers_.clear();
  // The pads stay in the map, as they are still connected: they keep their slots and need no new
  // device-added event.
  for (const auto& [sdlId, pad] : pads_) ReleasePad(pad.index);
}

}  // namespace engine::sdl
