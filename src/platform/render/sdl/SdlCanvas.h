#pragma once
// Private to the SDL backend.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/Affine2D.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/render/sdl/SdlTextures.h"
#include "platform/render/sdl/TextCache.h"

namespace engine {
class Engine;
}  // namespace engine

namespace engine::sdl {

// Draws pictures onto one SDL_Renderer: the scenes' draw lists through their
// camera, or a full-screen message. The window and the offscreen target share
// this code, so a screenshot shows what the window shows.
class SdlCanvas {
 public:
  // renderer: non-owning; the target that owns it destroys this canvas first.
  static std::unique_ptr<SdlCanvas> Create(SDL_Renderer* renderer, std::string& error);

  void DrawScenes(Engine& engine, int width, int height);
  // As a window of that size shows the scenes: in its game area (GameArea).
  void DrawWindow(Engine& engine, int width, int height);
  void DrawFrame(const RenderFrame& frame);
  void DrawMessage(const std::string& text, int width, int height);

 private:
  SdlCanvas(SDL_Renderer* renderer, std::unique_ptr<TextCache> text);

  void Clear(Color color);
  // toPixels maps the list's units to pixels of the target.
  void DrawCommands(const engine::DrawList& list, const Affine2D& toPixels);
  // False when the clip lets nothing through.
  bool SetClip(const ClipRect& clip, const Affine2D& toPixels);
  void DrawTriangles(const engine::DrawList& list, const engine::DrawList::Command& c, const Affine2D& toPixels);
  void DrawRun(const DrawText& text, const Affine2D& toPixels);
  void DrawQuad(SDL_Texture* texture, const Vec2 (&corners)[4], Color color);
  void DrawSoftwareTextured(SDL_Texture* texture, const int* indices, uint32_t count);
  int ShrinkLevel(const engine::DrawList& list, const engine::DrawList::Command& c, const Affine2D& toPixels) const;

  SDL_Renderer* renderer_;  // non-owning, see Create
  std::unique_ptr<TextCache> text_;
  SdlTextures textures_;
  RenderFrame frame_;  // reused between pictures
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_Vertex> loose_;  // software renderer: the triangles that are not blits
  bool software_ = false;
};

}  // namespace engine::sdl
