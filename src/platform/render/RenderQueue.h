#pragma once
#include <vector>

namespace engine {

class Camera;
class Engine;
class Renderer2D;

// What one picture shows: the rendering camera and every visible renderer of
// each pass in draw order (sortingLayer, sortingOrder, creation order). The
// pointers are non-owning and valid until the scene changes; collect, draw,
// and throw the queue away within one frame.
struct RenderQueue {
  const Camera* camera = nullptr;
  std::vector<Renderer2D*> world;
  std::vector<Renderer2D*> screen;

  static RenderQueue Collect(Engine& engine);
};

}  // namespace engine
