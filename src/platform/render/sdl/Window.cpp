#include "platform/render/sdl/Window.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::sdl {
namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;

Ptr<SDL_Renderer> CreateRenderer(SDL_Window* window) {
  // Software when the display has no accelerated driver (a virtual X server).
  Ptr<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  return renderer;
}

}  // namespace

void Window::ApplyHints() {
  // The click that focuses the window also presses what is under the pointer:
  // otherwise every button wants two clicks after switching windows.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

std::unique_ptr<Window> Window::Create(const std::string& title, int width, int height, std::string& error) {
  ApplyHints();
  std::unique_ptr<Window> w(new Window());
  if (!w->video_.ok()) {
    error = std::string("cannot open a window (try --headless): ") + SDL_GetError();
    return nullptr;
  }
  w->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (w->window_) w->renderer_ = CreateRenderer(w->window_.get());
  if (!w->renderer_) {
    error = std::string("cannot open a window (try --headless): ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_.get(), kMinWidth, kMinHeight);
  w->canvas_ = SdlCanvas::Create(w->renderer_.get(), error);
  if (!w->canvas_) return nullptr;
  return w;
}

void Window::AttachInput(InputSystem& input) { input_ = std::make_unique<SdlInputSource>(input); }

void Window::PollEvents() {
  // Done before the queue is drained, so the events below are handled with the window's current
  // screen state.
  if (input_) input_->SyncScreen(window_.get(), renderer_.get());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (input_) input_->Handle(e);
    switch (e.type) {
      case SDL_QUIT: closeRequested_ = true; break;
      case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
      case SDL_APP_WILLENTERBACKGROUND: ReportFocus(false); break;
      case SDL_APP_DIDENTERFOREGROUND: ReportFocus(true); break;
      case SDL_KEYDOWN:
        // Holding the key sends repeated key-down events; without the repeat test the window would
        // flip back and forth.
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
        break;
      default: break;
    }
  }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: ReportFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: ReportFocus(false); break;
    // Restored is not always focused: a window manager may keep the focus elsewhere.
    case SDL_WINDOWEVENT_RESTORED:
      ReportFocus((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0);
      break;
#ifdef __EMSCRIPTEN__
    // The tab hidden (another tab, the phone's home screen) or shown again. SDL
    // also hides and shows the window while it makes the renderer: the page's own
    // state tells the two apart.
    case SDL_WINDOWEVENT_HIDDEN:
      if (EM_ASM_INT({ return document.hidden ? 1 : 0; })) ReportFocus(false);
      break;
    case SDL_WINDOWEVENT_SHOWN:
      if (EM_ASM_INT({ return !document.hidden && document.hasFocus() ? 1 : 0; })) ReportFocus(true);
      break;
#endif
    default: break;
  }
}

void Window::ReportFocus(bool focused) {
  // Minimising also loses focus: report each change once.
  if (focused == focused_) return;
  // Stored before the callback, so a nested report of the same state returns early.
  focused_ = focused;
  if (onFocusChanged) onFocusChanged(focused);
}

void Window::ToggleFullscreen() {
  // The desktop flag contains the plain fullscreen bit, so the test against 0 is true in either
  // fullscreen mode.
  const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Reports the size in pixels, which on a high-DPI display can exceed the window size. A failed
// query or an empty output gives 1 by 1, so drawing never gets a zero size.
void Window::OutputSize(int& width, int& height) const {
  if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0 || width <= 0 || height <= 0) width = height = 1;
}

void Window::PresentScenes(Engine& engine) {
  int w, h;
  OutputSize(w, h);
  canvas_->DrawWindow(engine, w, h);
  SDL_RenderPresent(renderer_.get());
}

void Window::PresentMessage(const std::string& message) {
  int w, h;
  OutputSize(w, h);
  canvas_->DrawMessage(message, w, h);
  SDL_RenderPresent(renderer_.get());
}

}  // namespace engine::sdl
