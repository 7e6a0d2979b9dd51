#pragma once
// Private to the SDL backend.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/Viewport.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/render/sdl/TextCache.h"

namespace engine {
class Engine;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace engine::sdl {

// Draws pictures onto one SDL_Renderer: the scenes through their camera, or a
// full-screen message. The window and the screenshot target share this code,
// so a screenshot shows what the window shows.
class SdlCanvas {
 public:
  // renderer: non-owning; the target that owns it destroys this canvas first.
  static std::unique_ptr<SdlCanvas> Create(SDL_Renderer* renderer, std::string& error);

  void DrawScenes(Engine& engine, int width, int height);
  void DrawMessage(const std::string& text, int width, int height);

 private:
  SdlCanvas(SDL_Renderer* renderer, std::unique_ptr<TextCache> text);

  void Clear(Color color);
  void DrawSprite(const SpriteRenderer& sprite, const Viewport& view);
  void DrawLabel(const TextLabel& label, const Viewport& view);
  void FillConvex(const std::vector<Vec2>& pixels, Color color);
  void DrawQuad(SDL_Texture* texture, const Vec2 (&corners)[4], Color color);

  SDL_Renderer* renderer_;  // non-owning, see Create
  std::unique_ptr<TextCache> text_;
  std::vector<SDL_Vertex> vertices_;  // reused between shapes
  std::vector<int> indices_;
};

}  // namespace engine::sdl
