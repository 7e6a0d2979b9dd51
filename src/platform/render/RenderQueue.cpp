/*
 * Gathers the enabled renderers of the engine's scenes, splits them by pass and sorts each pass by
 * a key computed once per renderer.
 */
#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer2D.h"

namespace engine {
namespace {

struct Keyed {
  std::tuple<int, int, uint64_t> key;  // layer, order, creation
  Renderer2D* renderer;
};

void SortInto(std::vector<Keyed>& keyed, std::vector<Renderer2D*>& out) {
  // std::sort is not stable, so the instance id in the key settles ties: of two renderers with
  // equal layer and order, the lower id draws first.
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  out.reserve(keyed.size());
  for (const Keyed& k : keyed) out.push_back(k.renderer);
}

}  // namespace

RenderQueue RenderQueue::Collect(Engine& engine) {
  RenderQueue queue;
  queue.camera = Camera::Main(engine);
  std::vector<Keyed> world, screen;
  engine.scenes().ForEachScene([&](Scene& scene) {
    for (Renderer2D* r : scene.FindObjectsOfType<Renderer2D>()) {
      if (!r->enabled()) continue;
      // Tuples compare left to right, so layer 1, order 0 draws after layer 0, order 99.
      const Keyed k{{r->sortingLayer, r->sortingOrder, r->InstanceId()}, r};
      (r->space() == RenderSpace::Screen ? screen : world).push_back(k);
    }
  });
  // Without a camera there is no world to show; the interface still draws.
  if (queue.camera) SortInto(world, queue.world);
  SortInto(screen, queue.screen);
  return queue;
}

}  // namespace engine
