/*
 * Turns an outline into draw-list geometry: a fill, then an optional edge line laid over it. Emit
 * splits the points into index triples, which feed either a flat coloured batch or EmitTiledFill
 * when the fill texture resolves. Positions stay local while they are cut into tiles and pass
 * through the transform only as vertices are written, so the pattern moves, turns and scales with
 * the shape.
 */
#include "platform/render/SpriteShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Affine2D.h"
#include "platform/render/LineMesh.h"
#include "platform/render/Triangulate.h"

namespace engine {
namespace {

constexpr int kMaxFillTiles = 2048;  // beyond this the fill is one stretched picture per triangle's box

}  // namespace

void SpriteShapeRenderer::Fields(data::FieldVisitor& f) {
  Renderer2D::Fields(f);
  f("points", points);
  f("fillTexture", fillTexture);
  f("fillTileSize", fillTileSize);
  f("edgeWidth", edgeWidth);
  f("edgeColor", edgeColor);
  f("edgeTexture", edgeTexture);
}

void SpriteShapeRenderer::Emit(DrawList& out, const RenderView&) const {
  // Zero alpha drops the edge as well as the fill, since the edge fades with color.
  if (color.a <= 0.0f || points.size() < 3) return;
  const Affine2D place = Affine2D::Of(transform());
  const std::vector<std::array<int, 3>> triangles = Triangulate(points);
  if (const Texture* texture = fillTexture.Get()) {
    EmitTiledFill(out, *texture, triangles, place);
  } else {
    out.Begin(0, material);
    for (const auto& t : triangles) {
      const int a = out.Vertex(place.Apply(points[t[0]]), {}, color);
      const int b = out.Vertex(place.Apply(points[t[1]]), {}, color);
      const int c = out.Vertex(place.Apply(points[t[2]]), {}, color);
      out.Triangle(a, b, c);
    }
  }
  if (edgeWidth <= 0.0f) return;
  std::vector<Vec2> outline;
  for (Vec2 p : points) outline.push_back(place.Apply(p));
  LineStyle edge;
  // The outline is already in list units, so the local width has to be scaled to match.
  edge.width = edgeWidth * place.MaxScale();
  // The two alphas multiply: an edge at 0.5 on a shape faded to 0.5 is drawn at 0.25.
  edge.color = edgeColor.WithAlpha(edgeColor.a * color.a);
  edge.material = material;
  edge.textureMode = LineTextureMode::Tile;
  edge.loop = true;
  AppendLine(out, outline, edge, edgeTexture.Get());
}

void SpriteShapeRenderer::EmitTiledFill(DrawList& out, const Texture& texture,
                                        const std::vector<std::array<int, 3>>& triangles, const Affine2D& place) const {
  // Keeps the divisions below valid when the tile size is zero or negative.
  const float tile = std::max(fillTileSize, 1e-3f);
  out.Begin(texture.id, material);
  for (const auto& t : triangles) {
    const Vec2 a = points[t[0]], b = points[t[1]], c = points[t[2]];
    const Vec2 lo{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})};
    const Vec2 hi{std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
    // Floor, not a plain cast, so negative coordinates land in the right cell: with tile 2, x from
    // -1 to 3 gives cells -1, 0 and 1.
    const int x0 = static_cast<int>(std::floor(lo.x / tile)), x1 = static_cast<int>(std::ceil(hi.x / tile));
    const int y0 = static_cast<int>(std::floor(lo.y / tile)), y1 = static_cast<int>(std::ceil(hi.y / tile));
    const bool tiled = static_cast<long>(x1 - x0) * (y1 - y0) <= kMaxFillTiles;
    // Untiled, both loops run once, over the triangle's own box.
    for (int cy = y0; cy < (tiled ? y1 : y0 + 1); ++cy)
      for (int cx = x0; cx < (tiled ? x1 : x0 + 1); ++cx) {
        const Vec2 cellMin = tiled ? Vec2{cx * tile, cy * tile} : lo;
        const Vec2 cellSize = tiled ? Vec2{tile, tile} : hi - lo;
        const std::vector<Vec2> piece = ClipToBox({a, b, c}, cellMin, cellMin + cellSize);
        // The triangle's box also covers cells that the triangle itself misses.
        if (piece.size() < 3) continue;
        int first = -1, previous = -1;
        // A clipped piece is convex, so a fan from its first point fills it: five points give
        // three triangles.
        for (size_t i = 0; i < piece.size(); ++i) {
          const Vec2 uv{(piece[i].x - cellMin.x) / cellSize.x, 1.0f - (piece[i].y - cellMin.y) / cellSize.y};
          const int v = out.Vertex(place.Apply(piece[i]), uv, color);
          if (i == 0) first = v;
          else if (i >= 2) out.Triangle(first, previous, v);
          previous = v;
        }
      }
  }
}

}  // namespace engine
