/*
 * Draws a built frame, or a plain message, through an SDL renderer. DrawFrame clears, then plays
 * the world list through the camera and the screen list on top, already in pixels. DrawCommands
 * walks a list in order and sends each command to the clip, text or triangle path, so later
 * commands cover earlier ones. Triangles go to SDL as geometry, except textured ones on a software
 * renderer, which become rectangle copies where possible. The vertex buffers are members reused
 * from call to call.
 */
#include "platform/render/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/GameArea.h"
#include "platform/render/TextureLibrary.h"
#include "platform/render/sdl/SoftwareQuads.h"

namespace engine::sdl {
namespace {

constexpr Color kMessageBackground = Color::Hex(0x3A1418);
constexpr int kMaxTextPixels = 1024;  // bigger text would make huge textures

// Clamped before rounding, as a value above 1 would wrap around in a byte; 0.5 becomes 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
Color Shade(Color c, Material m) { return m == Material::Grayscale ? ToGrayscale(c) : c; }

// World units to pixels: y flips, the camera's centre lands mid-target.
Affine2D WorldToPixels(const Viewport& v) {
  // At 1280 by 720 with halfHeight 5, ppu is 72. A centre of (2, 1) puts the origin at (496, 432),
  // and the centre itself at 496 + 144 = 640 and 432 - 72 = 360.
  const float ppu = v.pixelsPerUnit();
  return {{v.width * 0.5f - v.center.x * ppu, v.height * 0.5f + v.center.y * ppu}, {ppu, 0.0f}, {0.0f, -ppu}};
}

// Half the cross product; the absolute value makes it independent of winding and of the y flip.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f; }

}  // namespace

std::unique_ptr<SdlCanvas> SdlCanvas::Create(SDL_Renderer* renderer, std::string& error) {
  auto text = TextCache::Create(renderer, error);
  // No canvas exists without a text cache, so the drawing code uses text_ unchecked.
  if (!text) return nullptr;
  return std::unique_ptr<SdlCanvas>(new SdlCanvas(renderer, std::move(text)));
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::unique_ptr<TextCache> text)
    : renderer_(renderer), text_(std::move(text)), textures_(renderer) {
  // SDL blends untextured geometry by the renderer's own mode, so translucent flat shapes depend
  // on this.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // If the query fails, the canvas takes the ordinary geometry path.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlCanvas::Clear(Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::DrawScenes(Engine& engine, int width, int height) {
  frame_.Build(engine, width, height);
  DrawFrame(frame_);
}

// A portrait window shows the game in its game area; the clear, which ignores
// the viewport, paints the bars in the scene's backdrop colour.
void SdlCanvas::DrawWindow(Engine& engine, int width, int height) {
  const GameArea area = GameArea::Of(width, height);
  if (!area.letterboxed(height)) return DrawScenes(engine, width, height);
  // Built at the area's size, not the window's, because SDL measures coordinates from the
  // viewport's corner once it is set.
  frame_.Build(engine, area.width, area.height);
  const SDL_Rect viewport{area.x, area.y, area.width, area.height};
  SDL_RenderSetViewport(renderer_, &viewport);
  DrawFrame(frame_);
  // Back to the whole window, so later drawing is not shifted into the area.
  SDL_RenderSetViewport(renderer_, nullptr);
}

void SdlCanvas::DrawFrame(const RenderFrame& frame) {
  Clear(frame.background);
  // Without a camera the background and the screen list are still drawn.
  if (frame.hasCamera) DrawCommands(frame.world, WorldToPixels(frame.worldView.viewport));
  DrawCommands(frame.screen, Affine2D{});
  text_->EndFrame();
}

void SdlCanvas::DrawCommands(const engine::DrawList& list, const Affine2D& toPixels) {
  using Kind = engine::DrawList::Command::Kind;
  bool hidden = false;  // an empty clip: nothing shows until the next one
  for (const engine::DrawList::Command& c : list.commands()) {
    // A Clip command keeps its index into clips() in the same field a Text command uses for
    // texts().
    if (c.kind == Kind::Clip)
      hidden = !SetClip(list.clips()[c.text], toPixels);
    else if (hidden)
      continue;
    else if (c.kind == Kind::Text)
      DrawRun(list.texts()[c.text], toPixels);
    else
      DrawTriangles(list, c, toPixels);
  }
  // The last clip of one list must not cut the next list or the next frame.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlCanvas::SetClip(const ClipRect& clip, const Affine2D& toPixels) {
  if (!clip.enabled) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
  }
  // The y flip can swap which corner is on top, hence the min and max below. Two corners are
  // enough because toPixels scales and moves but does not turn.
  const Vec2 a = toPixels.Apply(clip.min), b = toPixels.Apply(clip.max);
  // Pixel centres inside the rectangle are drawn, as a filled rectangle covers them.
  const int left = static_cast<int>(std::lround(std::min(a.x, b.x)));
  // Edges at 10.4 and 20.6 round to 10 and 21, which keeps the 11 pixels with centres from 10.5 to
  // 20.5.
  const int top = static_cast<int>(std::lround(std::min(a.y, b.y)));
  const int right = static_cast<int>(std::lround(std::max(a.x, b.x)));
  const int bottom = static_cast<int>(std::lround(std::max(a.y, b.y)));
  // The previous clip stays set in SDL here; the caller skips drawing until the next Clip command.
  if (right <= left || bottom <= top) return false;
  const SDL_Rect rect{left, top, right - left, bottom - top};
  SDL_RenderSetClipRect(renderer_, &rect);
  return true;
}

void SdlCanvas::DrawTriangles(const engine::DrawList& list, const engine::DrawList::Command& c, const Affine2D& toPixels) {
  if (c.indexCount == 0) return;
  SDL_Texture* texture = nullptr;
  if (c.texture != 0) {
    texture = textures_.Get(c.texture, c.material, ShrinkLevel(list, c, toPixels));
    // Skipped, since passing null on would draw a solid block of the vertex colour.
    if (!texture) return;
  }
  // Only this command's vertices are converted. Its indices count from firstVertex, so they fit
  // the buffer unchanged.
  vertices_.resize(c.vertexCount);
  const DrawVertex* source = &list.vertices()[c.firstVertex];
  for (uint32_t i = 0; i < c.vertexCount; ++i) {
    const Vec2 p = toPixels.Apply(source[i].position);
    // SDL refuses a whole call for one texel outside 0..1, as rounding may leave them.
    const SDL_FPoint uv{std::clamp(source[i].uv.x, 0.0f, 1.0f), std::clamp(source[i].uv.y, 0.0f, 1.0f)};
    vertices_[i] = {{p.x, p.y}, ToSdl(Shade(source[i].color, c.material)), uv};
  }
  const int* indices = &list.indices()[c.firstIndex];
  if (texture && software_)
    DrawSoftwareTextured(texture, indices, c.indexCount);
  else
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(c.vertexCount), indices,
                       static_cast<int>(c.indexCount));
}

// Takes six indices at a time and tries them as an upright quad, then as a turned one. If neither
// fits, one triangle goes to the loose batch and the search resumes three indices on.
void SdlCanvas::DrawSoftwareTextured(SDL_Texture* texture, const int* indices, uint32_t count) {
  int w = 1, h = 1;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  auto flush = [this, texture] {
    if (!loose_.empty()) SDL_RenderGeometry(renderer_, texture, loose_.data(), static_cast<int>(loose_.size()), nullptr, 0);
    loose_.clear();
  };
  for (uint32_t i = 0; i + 2 < count;) {
    if (i + 5 < count) {
      std::optional<SoftwareQuad> quad = AsSoftwareQuad(vertices_.data(), indices + i, w, h);
      if (!quad) quad = AsTurnedSoftwareQuad(vertices_.data(), indices + i, w, h);
      if (quad) {
        flush();  // keeps the order of what overlaps
        // A copy has no vertex colours, so the quad's tint travels as the texture's modulation.
        SDL_SetTextureColorMod(texture, quad->color.r, quad->color.g, quad->color.b);
        SDL_SetTextureAlphaMod(texture, quad->color.a);
        SDL_RenderCopyExF(renderer_, texture, &quad->source, &quad->destination, quad->angle, nullptr, quad->flip);
        i += 6;
        continue;
      }
    }
    for (uint32_t k = 0; k < 3; ++k) {
      // Changed in a copy: corners shared through the index list would otherwise have their texel
      // adjusted more than once.
      SDL_Vertex v = vertices_[static_cast<size_t>(indices[i + k])];
      v.tex_coord = SoftwareTexel(v.tex_coord, w, h);
      loose_.push_back(v);
    }
    i += 3;
  }
  flush();
  // The texture outlives this call, so the last quad's tint must not stay on it.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

// Picks how far a picture may be shrunk before drawing, from the texels that fall on one pixel.
// Returns 0, full size, when no triangle covers at least a pixel.
int SdlCanvas::ShrinkLevel(const engine::DrawList& list, const engine::DrawList::Command& c, const Affine2D& toPixels) const {
  const Texture* texture = TextureLibrary::Global().Get(c.texture);
  if (!texture) return 0;
  const float texels = static_cast<float>(texture->image.width) * static_cast<float>(texture->image.height);
  const DrawVertex* v = &list.vertices()[c.firstVertex];
  const int* index = &list.indices()[c.firstIndex];
  // The first triangle of some size tells how many texels land on a pixel.
  for (uint32_t i = 0; i + 2 < c.indexCount; i += 3) {
    const DrawVertex &a = v[index[i]], &b = v[index[i + 1]], &d = v[index[i + 2]];
    const float pixels = TriangleArea(toPixels.Apply(a.position), toPixels.Apply(b.position), toPixels.Apply(d.position));
    // Also keeps a zero area out of the division below.
    if (pixels < 1.0f) continue;
    // A 400 by 400 picture drawn at 100 by 100 has 80000 texels on a 5000 pixel triangle: ratio
    // 16, level 2. Level 1 starts at ratio 4, two texels per pixel along each side.
    const float ratio = TriangleArea(a.uv, b.uv, d.uv) * texels / pixels;
    return ratio < 4.0f ? 0 : static_cast<int>(std::floor(0.5f * std::log2(ratio)));
  }
  return 0;
}

void SdlCanvas::DrawRun(const DrawText& run, const Affine2D& toPixels) {
  if (run.color.a <= 0.0f || run.emSize <= 0.0f) return;
  // Measured along the run's up axis after both transforms, so text is rasterised near the size at
  // which it appears.
  const float emPixels = run.emSize * toPixels.ApplyVector(run.axisY).Length();
  const int pixelSize = std::clamp(static_cast<int>(std::lround(emPixels)), 0, kMaxTextPixels);
  const TextCache::Text* text = text_->Get(run.text, pixelSize, run.bold, run.alignment);
  if (!text) return;
  // Local size of the rasterised block: pixelSize pixels make one em of emSize.
  const float unit = run.emSize / static_cast<float>(pixelSize);
  // With emSize 0.5 and pixelSize 36, a block 144 pixels wide is 2 units wide. Rounding or capping
  // pixelSize thus changes the sharpness, not the drawn size.
  const float w = text->width * unit, h = text->height * unit;
  const float left = run.alignment == TextAlignment::Left ? 0.0f : run.alignment == TextAlignment::Right ? -w : -w * 0.5f;
  const Affine2D place = toPixels * Affine2D{run.origin, run.axisX, run.axisY};
  // Clockwise from the top left as seen upright, the order DrawQuad's texture coordinates expect.
  const Vec2 corners[4] = {place.Apply({left, h * 0.5f}), place.Apply({left + w, h * 0.5f}),
                           place.Apply({left + w, -h * 0.5f}), place.Apply({left, -h * 0.5f})};
  DrawQuad(text->texture.get(), corners, Shade(run.color, run.material));
}

void SdlCanvas::DrawQuad(SDL_Texture* texture, const Vec2 (&corners)[4], Color color) {
  const SDL_Color c = ToSdl(color);
  constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, kUv[i]};
  constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void SdlCanvas::DrawMessage(const std::string& message, int width, int height) {
  Clear(kMessageBackground);
  // A 720 pixel high target gets 25 pixel text; below 336 the minimum of 12 applies.
  const int pixelSize = std::max(12, height / 28);
  const int wrapWidth = width * 9 / 10;
  if (const TextCache::Text* text = text_->Get(message, pixelSize, false, TextAlignment::Center, wrapWidth)) {
    // Shrunk to fit when a single long word would run off the sides.
    const float fit = std::min(1.0f, 0.9f * static_cast<float>(width) / static_cast<float>(text->width));
    // One factor for both sides keeps the letters' proportions: on an 800 pixel target, a 1440
    // pixel wide text gets 0.5.
    const float w = text->width * fit, h = text->height * fit;
    const float x = (width - w) * 0.5f, y = (height - h) * 0.5f;
    const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    DrawQuad(text->texture.get(), corners, Color::White());
  }
  // DrawFrame does not run for a message, so the text cache's frame is ended here.
  text_->EndFrame();
}

}  // namespace engine::sdl
