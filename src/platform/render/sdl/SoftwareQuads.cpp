#include "platform/render/sdl/SoftwareQuads.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

constexpr float kEpsilon = 1e-3f;

bool Same(float a, float b) { return std::fabs(a - b) <= kEpsilon; }
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

float Stretch(float t, int size) { return size > 1 ? std::min(t * static_cast<float>(size) / static_cast<float>(size - 1), 1.0f) : t; }

}  // namespace

std::optional<SoftwareQuad> AsSoftwareQuad(const SDL_Vertex* pixels, const int* indices, int textureWidth,
                                           int textureHeight) {
  // The four corners: the second triangle repeats two of the first's.
  int corners[4], count = 0;
  for (int i = 0; i < 6; ++i) {
    const int v = indices[i];
    if (std::find(corners, corners + count, v) != corners + count) continue;
    if (count == 4) return std::nullopt;
    corners[count++] = v;
  }
  if (count != 4) return std::nullopt;
  const SDL_Vertex& a = pixels[corners[0]];
  float minX = a.position.x, maxX = a.position.x, minY = a.position.y, maxY = a.position.y;
  for (int v : corners) {
    minX = std::min(minX, pixels[v].position.x), maxX = std::max(maxX, pixels[v].position.x);
    minY = std::min(minY, pixels[v].position.y), maxY = std::max(maxY, pixels[v].position.y);
  }
  if (maxX - minX < 1.0f || maxY - minY < 1.0f) return std::nullopt;
  // Each corner sits on the box; u follows x only and v follows y only.
  float uAtMin = -1, uAtMax = -1, vAtMin = -1, vAtMax = -1;
  for (int v : corners) {
    const SDL_Vertex& c = pixels[v];
    if (!SameColor(c.color, a.color)) return std::nullopt;
    const bool left = Same(c.position.x, minX), top = Same(c.position.y, minY);
    if (!left && !Same(c.position.x, maxX)) return std::nullopt;
    if (!top && !Same(c.position.y, maxY)) return std::nullopt;
    float& u = left ? uAtMin : uAtMax;
    float& w = top ? vAtMin : vAtMax;
    if ((u >= 0 && !Same(u, c.tex_coord.x)) || (w >= 0 && !Same(w, c.tex_coord.y))) return std::nullopt;
    u = c.tex_coord.x, w = c.tex_coord.y;
  }
  SoftwareQuad quad;
  const int x0 = static_cast<int>(std::lround(std::min(uAtMin, uAtMax) * textureWidth));
  const int x1 = static_cast<int>(std::lround(std::max(uAtMin, uAtMax) * textureWidth));
  const int y0 = static_cast<int>(std::lround(std::min(vAtMin, vAtMax) * textureHeight));
  const int y1 = static_cast<int>(std::lround(std::max(vAtMin, vAtMax) * textureHeight));
  if (x1 <= x0 || y1 <= y0) return std::nullopt;  // less than a texel: leave it to the triangles
  // Whole pixels, so neighbouring pieces of a sliced or tiled sprite meet without a seam.
  const float left = std::round(minX), top = std::round(minY);
  quad.destination = {left, top, std::round(maxX) - left, std::round(maxY) - top};
  if (quad.destination.w <= 0.0f || quad.destination.h <= 0.0f) return std::nullopt;
  quad.source = {x0, y0, x1 - x0, y1 - y0};
  quad.flip = static_cast<SDL_RendererFlip>((uAtMin > uAtMax ? SDL_FLIP_HORIZONTAL : 0) | (vAtMin > vAtMax ? SDL_FLIP_VERTICAL : 0));
  quad.color = a.color;
  return quad;
}

SDL_FPoint SoftwareTexel(SDL_FPoint uv, int textureWidth, int textureHeight) {
  return {Stretch(uv.x, textureWidth), Stretch(uv.y, textureHeight)};
}

}  // namespace engine::sdl
