#pragma once
// Private to the SDL backend: the application's window.
#include <functional>
#include <memory>
#include <string>

#include "platform/input/sdl/SdlInputSource.h"
#include "platform/render/sdl/SdlCanvas.h"
#include "platform/render/sdl/SdlHandles.h"

namespace engine {
class Engine;
class InputSystem;
}

namespace engine::sdl {

// A resizable desktop window with its renderer. F11 toggles desktop
// fullscreen; closing the window sets closeRequested. The click that focuses
// the window counts as a click.
class Window {
 public:
  static std::unique_ptr<Window> Create(const std::string& title, int width, int height, std::string& error);
  // SDL's settings for our windows; Create applies them first.
  static void ApplyHints();

  // Window events are handled here; input events go to the attached input system.
  void PollEvents();
  void AttachInput(InputSystem& input);
  bool closeRequested() const { return closeRequested_; }
  // Focus gained (true) or lost, minimised or sent to the background (false).
  std::function<void(bool focused)> onFocusChanged;

  void PresentScenes(Engine& engine);
  void PresentMessage(const std::string& message);
  void ToggleFullscreen();

 private:
  Window() = default;
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void ReportFocus(bool focused);
  void OutputSize(int& width, int& height) const;

  VideoSubsystem video_;  // first: shut down after the window is gone
  std::unique_ptr<SdlInputSource> input_;
  Ptr<SDL_Window> window_;
  Ptr<SDL_Renderer> renderer_;
  std::unique_ptr<SdlCanvas> canvas_;
  bool closeRequested_ = false;
  bool focused_ = true;
};

}  // namespace engine::sdl
