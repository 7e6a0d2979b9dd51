#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace engine {
namespace {

struct Keyed {
  std::tuple<int, int, uint64_t> key;  // layer, order, creation
  RenderQueue::Item item;
};

template <class T>
void CollectVisible(const Scene& scene, std::vector<Keyed>& out) {
  for (const T* c : scene.FindObjectsOfType<T>())
    if (c->enabled()) out.push_back({{c->sortingLayer, c->sortingOrder, c->InstanceId()}, c});
}

}  // namespace

RenderQueue RenderQueue::Collect(Engine& engine) {
  RenderQueue queue;
  queue.camera = Camera::Main(engine);
  if (!queue.camera) return queue;
  std::vector<Keyed> keyed;
  engine.scenes().ForEachScene([&keyed](Scene& scene) {
    CollectVisible<SpriteRenderer>(scene, keyed);
    CollectVisible<TextLabel>(scene, keyed);
  });
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  queue.items.reserve(keyed.size());
  for (const Keyed& k : keyed) queue.items.push_back(k.item);
  return queue;
}

}  // namespace engine
