#pragma once
#include <variant>
#include <vector>

namespace engine {

class Camera;
class Engine;
class SpriteRenderer;
class TextLabel;

// What one picture shows: the rendering camera and every visible sprite and
// label in draw order (sortingLayer, sortingOrder, creation order). The
// pointers are non-owning and valid until the scene changes; collect, draw,
// and throw the queue away within one frame.
struct RenderQueue {
  using Item = std::variant<const SpriteRenderer*, const TextLabel*>;

  const Camera* camera = nullptr;
  std::vector<Item> items;

  static RenderQueue Collect(Engine& engine);
};

}  // namespace engine
