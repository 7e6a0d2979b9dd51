#pragma once
// Private to the SDL backend: never include from a public header.
#include <SDL.h>

#include <map>
#include <memory>

#include "platform/input/InputEvent.h"
#include "platform/render/GameArea.h"

namespace engine {
class InputSystem;
}

namespace engine::sdl {

// Turns SDL's keyboard, mouse, touch and game controller events into the
// input system's events. Positions become pixels of the render target (the
// window's points times its HiDPI scale; fingers from their 0..1 range),
// counted from the game area's corner; the screen is the game area (GameArea).
// Auto-repeated keys and the mouse events SDL makes up from touches are
// dropped; losing focus releases whatever was held, since the key-ups would
// never come.
class SdlInputSource {
 public:
  explicit SdlInputSource(InputSystem& input);
  ~SdlInputSource();
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  // Reports the render target's size when it changed; call before the events of a poll.
  void SyncScreen(SDL_Window* window, SDL_Renderer* renderer);
  void Handle(const SDL_Event& e);

 private:
  struct ControllerCloser {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
  };
  struct Pad {
    int index;
    std::unique_ptr<SDL_GameController, ControllerCloser> controller;
  };

  void Push(const InputEvent& e);
  Vec2 FromWindow(int x, int y) const;
  Vec2 FromTarget(Vec2 pixel) const;
  void HandleMouseButton(const SDL_MouseButtonEvent& e);
  void HandleWheel(const SDL_MouseWheelEvent& e);
  void HandleFinger(const SDL_TouchFingerEvent& e);
  void OpenPad(int deviceIndex);
  void ClosePad(SDL_JoystickID id);
  int PadIndex(SDL_JoystickID id) const;
  void ReleaseAll();
  void ReleasePad(int index);

  InputSystem& input_;  // non-owning: the engine's input outlives the window
  bool padsOk_ = false;
  std::map<SDL_JoystickID, Pad> pads_;
  std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids to our pointer ids
  Vec2 pixelsPerPoint_{1.0f, 1.0f};
  int width_ = 0;
  int height_ = 0;
  GameArea area_;
};

}  // namespace engine::sdl
