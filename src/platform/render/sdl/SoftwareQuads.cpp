/*
 * Spots pairs of textured triangles that make a rectangle and describes each as one blit: source
 * texels, destination, angle, flip and colour. AsSoftwareQuad takes upright rectangles and snaps
 * them to whole pixels; AsTurnedSoftwareQuad takes rotated ones and keeps fractions. Either
 * returns nothing when a check fails, and the caller then draws the triangles, passing their
 * coordinates through SoftwareTexel.
 */
#include "platform/render/sdl/SoftwareQuads.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::sdl {
namespace {

// One tolerance serves both pixel positions and 0..1 texture coordinates.
constexpr float kEpsilon = 1e-3f;

bool Same(float a, float b) { return std::fabs(a - b) <= kEpsilon; }
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

float Stretch(float t, int size) { return size > 1 ? std::min(t * static_cast<float>(size) / static_cast<float>(size - 1), 1.0f) : t; }

// The four corners of two triangles: the second repeats two of the first's.
std::optional<std::array<int, 4>> Corners(const int* indices) {
  std::array<int, 4> corners{};
  int count = 0;
  for (int i = 0; i < 6; ++i) {
    const int v = indices[i];
    // Searches just the filled part; the zeros behind it would pass for vertex index 0.
    if (std::find(corners.begin(), corners.begin() + count, v) != corners.begin() + count) continue;
    if (count == 4) return std::nullopt;
    corners[count++] = v;
  }
  if (count != 4) return std::nullopt;
  return corners;
}

SDL_FPoint Minus(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

std::optional<SoftwareQuad> AsSoftwareQuad(const SDL_Vertex* pixels, const int* indices, int textureWidth,
                                           int textureHeight) {
  const auto found = Corners(indices);
  if (!found) return std::nullopt;
  const std::array<int, 4>& corners = *found;
  const SDL_Vertex& a = pixels[corners[0]];
  float minX = a.position.x, maxX = a.position.x, minY = a.position.y, maxY = a.position.y;
  for (int v : corners) {
    minX = std::min(minX, pixels[v].position.x), maxX = std::max(maxX, pixels[v].position.x);
    minY = std::min(minY, pixels[v].position.y), maxY = std::max(maxY, pixels[v].position.y);
  }
  if (maxX - minX < 1.0f || maxY - minY < 1.0f) return std::nullopt;
  // Each corner sits on the box; u follows x only and v follows y only.
  float uAtMin = -1, uAtMax = -1, vAtMin = -1, vAtMax = -1;
  // -1 marks a side not seen yet, so coordinates must be 0 or more, as the canvas's clamp makes
  // them. The first corner on a side sets its value and the next must agree.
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
  // At width 64, u from 0.25 to 0.5 gives texels 16 to 32.
  const int x0 = static_cast<int>(std::lround(std::min(uAtMin, uAtMax) * textureWidth));
  const int x1 = static_cast<int>(std::lround(std::max(uAtMin, uAtMax) * textureWidth));
  const int y0 = static_cast<int>(std::lround(std::min(vAtMin, vAtMax) * textureHeight));
  const int y1 = static_cast<int>(std::lround(std::max(vAtMin, vAtMax) * textureHeight));
  if (x1 <= x0 || y1 <= y0) return std::nullopt;  // less than a texel: leave it to the triangles
  // Whole pixels, so neighbouring pieces of a sliced or tiled sprite meet without a seam.
  const float left = std::round(minX), top = std::round(minY);
  // Rounds both edges, not the width: 10.4 to 20.6 becomes 10 to 21, and a neighbour starting at
  // 20.6 also starts at 21.
  quad.destination = {left, top, std::round(maxX) - left, std::round(maxY) - top};
  if (quad.destination.w <= 0.0f || quad.destination.h <= 0.0f) return std::nullopt;
  quad.source = {x0, y0, x1 - x0, y1 - y0};
  // A u that falls from left to right means a mirrored picture; the source rectangle itself runs
  // forward either way.
  quad.flip = static_cast<SDL_RendererFlip>((uAtMin > uAtMax ? SDL_FLIP_HORIZONTAL : 0) | (vAtMin > vAtMax ? SDL_FLIP_VERTICAL : 0));
  quad.color = a.color;
  return quad;
}

std::optional<SoftwareQuad> AsTurnedSoftwareQuad(const SDL_Vertex* pixels, const int* indices, int textureWidth,
                                                 int textureHeight) {
  const auto found = Corners(indices);
  if (!found) return std::nullopt;
  // The texture's rectangle: two u values and two v values, one corner at each pair.
  const SDL_Vertex* lowest = &pixels[(*found)[0]];
  // The smallest u + v marks the texture's top-left corner, from which the other three are sorted.
  for (int v : *found) {
    const SDL_Vertex& c = pixels[v];
    if (!SameColor(c.color, lowest->color)) return std::nullopt;
    if (c.tex_coord.x + c.tex_coord.y < lowest->tex_coord.x + lowest->tex_coord.y - kEpsilon) lowest = &c;
  }
  const SDL_Vertex *alongU = nullptr, *alongV = nullptr, *opposite = nullptr;
  for (int v : *found) {
    const SDL_Vertex& c = pixels[v];
    if (&c == lowest) continue;
    const bool sameU = Same(c.tex_coord.x, lowest->tex_coord.x), sameV = Same(c.tex_coord.y, lowest->tex_coord.y);
    if (sameV && !sameU) alongU = &c;
    else if (sameU && !sameV) alongV = &c;
    else if (!sameU && !sameV) opposite = &c;
  }
  if (!alongU || !alongV || !opposite) return std::nullopt;
  if (!Same(opposite->tex_coord.x, alongU->tex_coord.x) || !Same(opposite->tex_coord.y, alongV->tex_coord.y))
    return std::nullopt;
  // On screen: a rectangle, its u edge and v edge at a right angle.
  const SDL_FPoint eu = Minus(alongU->position, lowest->position), ev = Minus(alongV->position, lowest->position);
  const float lu = std::hypot(eu.x, eu.y), lv = std::hypot(ev.x, ev.y);
  if (lu < 1.0f || lv < 1.0f) return std::nullopt;
  // The dot product over both lengths is the cosine, so the angle may stray about 0.06 degrees
  // from square.
  if (std::fabs(eu.x * ev.x + eu.y * ev.y) > 1e-3f * lu * lv) return std::nullopt;
  const SDL_FPoint far = Minus(opposite->position, lowest->position);
  // The fourth corner must be the sum of both edges, or the shape is no rectangle.
  if (!Same(far.x, eu.x + ev.x) || !Same(far.y, eu.y + ev.y)) return std::nullopt;
  const float u0 = lowest->tex_coord.x, u1 = alongU->tex_coord.x, v0 = lowest->tex_coord.y, v1 = alongV->tex_coord.y;
  if (u1 < u0 || v1 < v0) return std::nullopt;  // mirrored along u or v: left to the triangles
  SoftwareQuad quad;
  quad.source = {static_cast<int>(std::lround(u0 * textureWidth)), static_cast<int>(std::lround(v0 * textureHeight)),
                 static_cast<int>(std::lround((u1 - u0) * textureWidth)),
                 static_cast<int>(std::lround((v1 - v0) * textureHeight))};
  if (quad.source.w <= 0 || quad.source.h <= 0) return std::nullopt;
  const SDL_FPoint centre{lowest->position.x + far.x * 0.5f, lowest->position.y + far.y * 0.5f};
  // The rectangle before turning, round the same centre, since the blit turns it about its middle.
  quad.destination = {centre.x - lu * 0.5f, centre.y - lv * 0.5f, lu, lv};
  // With y down, a positive angle turns clockwise, as SDL expects: a u edge of (0, 10) gives 90.
  quad.angle = std::atan2(eu.y, eu.x) * 180.0 / 3.14159265358979323846;
  // y runs down on screen: an unmirrored picture has v a quarter turn clockwise from u.
  if (eu.x * ev.y - eu.y * ev.x < 0.0f) quad.flip = SDL_FLIP_VERTICAL;
  quad.color = lowest->color;
  return quad;
}

SDL_FPoint SoftwareTexel(SDL_FPoint uv, int textureWidth, int textureHeight) {
  return {Stretch(uv.x, textureWidth), Stretch(uv.y, textureHeight)};
}

}  // namespace engine::sdl
