#pragma once
// Private to the SDL backend.
#include <optional>

#include "platform/render/DrawList.h"
#include "platform/render/sdl/SdlHandles.h"

namespace engine::sdl {

// SDL's software renderer samples triangles with texture coordinates scaled
// to (size - 1) texels, but axis-aligned rectangles through its blitter with
// the usual size texels (and with filtering). The canvas draws rectangles
// itself as blits and stretches the coordinates of the other triangles, so
// both agree with each other and with accelerated renderers.
struct SoftwareQuad {
  SDL_FRect destination;  // before the turn: the turn is about its centre
  SDL_Rect source;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color;
  double angle = 0.0;  // degrees, clockwise on screen
};

// The two triangles at indices[first..first + 6) as one blit, when they are
// an axis-aligned rectangle showing an axis-aligned part of the texture in one colour.
// pixels: the vertices already in pixels.
std::optional<SoftwareQuad> AsSoftwareQuad(const SDL_Vertex* pixels, const int* indices, int textureWidth,
                                           int textureHeight);

// As above for a rectangle turned by any angle. The software sampler maps the
// texture of a turned rectangle wrongly when its edges happen to be axis-aligned
// (a quarter turn: it blits the picture unturned), so turned rectangles go
// through the rotating blitter instead.
std::optional<SoftwareQuad> AsTurnedSoftwareQuad(const SDL_Vertex* pixels, const int* indices, int textureWidth,
                                                 int textureHeight);

// Texture coordinates that the software triangle sampler reads as intended.
SDL_FPoint SoftwareTexel(SDL_FPoint uv, int textureWidth, int textureHeight);

}  // namespace engine::sdl
