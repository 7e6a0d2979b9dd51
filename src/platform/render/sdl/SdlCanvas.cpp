#include "platform/render/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/ShapeOutline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace engine::sdl {
namespace {

constexpr Color kNoCameraColor = Color::Black();
constexpr Color kMessageBackground = Color::Hex(0x3A1418);
constexpr int kMaxTextPixels = 1024;  // bigger text would make huge textures

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace

std::unique_ptr<SdlCanvas> SdlCanvas::Create(SDL_Renderer* renderer, std::string& error) {
  auto text = TextCache::Create(renderer, error);
  if (!text) return nullptr;
  return std::unique_ptr<SdlCanvas>(new SdlCanvas(renderer, std::move(text)));
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::unique_ptr<TextCache> text)
    : renderer_(renderer), text_(std::move(text)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::Clear(Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::DrawScenes(Engine& engine, int width, int height) {
  const RenderQueue queue = RenderQueue::Collect(engine);
  if (!queue.camera) {
    Clear(kNoCameraColor);
    text_->EndFrame();
    return;
  }
  const Viewport view = queue.camera->ViewportFor(width, height);
  Clear(queue.camera->backgroundColor);
  for (const RenderQueue::Item& item : queue.items)
    std::visit(Overloaded{[&](const SpriteRenderer* s) { DrawSprite(*s, view); },
                          [&](const TextLabel* l) { DrawLabel(*l, view); }},
               item);
  text_->EndFrame();
}

void SdlCanvas::DrawSprite(const SpriteRenderer& sprite, const Viewport& view) {
  if (sprite.color.a <= 0.0f) return;
  const Transform& t = sprite.transform();
  const Vec3 scale = t.lossyScale();
  const float radiusPixels =
      0.5f * std::max(std::fabs(sprite.size.x * scale.x), std::fabs(sprite.size.y * scale.y)) * view.pixelsPerUnit();
  std::vector<Vec2> points = ShapeOutline(sprite.shape, sprite.size, sprite.cornerRadius, SegmentsForRadius(radiusPixels));
  for (Vec2& p : points) p = view.WorldToPixel(t.TransformPoint(p).xy());
  FillConvex(points, sprite.color);
}

void SdlCanvas::DrawLabel(const TextLabel& label, const Viewport& view) {
  if (label.color.a <= 0.0f || label.size <= 0.0f) return;
  const Transform& t = label.transform();
  const float emPixels = std::fabs(label.size * t.lossyScale().y) * view.pixelsPerUnit();
  const int pixelSize = std::clamp(static_cast<int>(std::lround(emPixels)), 0, kMaxTextPixels);
  const TextCache::Text* text = text_->Get(label.text, pixelSize, label.bold, label.alignment);
  if (!text) return;
  // Local size of the rasterised block: pixelSize pixels make one em of label.size.
  const float unit = label.size / static_cast<float>(pixelSize);
  const float w = text->width * unit, h = text->height * unit;
  const float left = label.alignment == TextAlignment::Left ? 0.0f : label.alignment == TextAlignment::Right ? -w : -w * 0.5f;
  const Vec2 local[4] = {{left, h * 0.5f}, {left + w, h * 0.5f}, {left + w, -h * 0.5f}, {left, -h * 0.5f}};
  Vec2 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = view.WorldToPixel(t.TransformPoint(local[i]).xy());
  DrawQuad(text->texture.get(), corners, label.color);
}

void SdlCanvas::FillConvex(const std::vector<Vec2>& pixels, Color color) {
  if (pixels.size() < 3) return;
  const SDL_Color c = ToSdl(color);
  vertices_.clear();
  indices_.clear();
  for (Vec2 p : pixels) vertices_.push_back({{p.x, p.y}, c, {0.0f, 0.0f}});
  for (int i = 1; i + 1 < static_cast<int>(pixels.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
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
  const int pixelSize = std::max(12, height / 28);
  const int wrapWidth = width * 9 / 10;
  if (const TextCache::Text* text = text_->Get(message, pixelSize, false, TextAlignment::Center, wrapWidth)) {
    // Shrunk to fit when a single long word would run off the sides.
    const float fit = std::min(1.0f, 0.9f * static_cast<float>(width) / static_cast<float>(text->width));
    const float w = text->width * fit, h = text->height * fit;
    const float x = (width - w) * 0.5f, y = (height - h) * 0.5f;
    const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    DrawQuad(text->texture.get(), corners, Color::White());
  }
  text_->EndFrame();
}

}  // namespace engine::sdl
