// The settings our windows ask of SDL; they need no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/render/sdl/Window.h"

namespace {

// Without it, the click that brings the window to the front presses nothing.
TEST(WindowHintsTest, TheClickThatFocusesTheWindowCounts) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "0");
  engine::sdl::Window::ApplyHints();
  EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
}

}  // namespace
