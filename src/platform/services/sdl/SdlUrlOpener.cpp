/*
 * Hands a checked address to SDL and prints SDL's error to stderr when that fails.
 */
#include "platform/services/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include <iostream>
#include <string>

#include "platform/services/Url.h"

namespace engine::sdl {

bool SdlUrlOpener::OpenUrl(std::string_view url) {
  if (!Url::IsOpenable(url)) return false;
  // SDL needs a terminated string, which a string_view does not guarantee.
  const std::string text(url);
  if (SDL_OpenURL(text.c_str()) == 0) return true;
  std::cerr << "twinroll: could not open " << text << ": " << SDL_GetError() << std::endl;
  return false;
}

}  // namespace engine::sdl
