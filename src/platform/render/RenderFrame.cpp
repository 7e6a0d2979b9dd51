/*
 * Turns the engine's scenes into two draw lists by collecting the visible renderers in draw order
 * and letting each prepare, then emit.
 */
#include "platform/render/RenderFrame.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Renderer2D.h"

namespace engine {

void RenderFrame::Build(Engine& engine, int width, int height) {
  world.Clear();
  screen.Clear();
  const RenderQueue queue = RenderQueue::Collect(engine);
  hasCamera = queue.camera != nullptr;
  background = hasCamera ? queue.camera->backgroundColor : Color::Black();
  screenView = {RenderSpace::Screen, width, height, 1.0f, {}};
  // Without a camera worldView keeps its last value; Collect leaves queue.world empty then, so
  // nothing emits with it.
  if (hasCamera) {
    const Viewport viewport = queue.camera->ViewportFor(width, height);
    worldView = {RenderSpace::World, viewport.width, viewport.height, viewport.pixelsPerUnit(), viewport};
  }
  for (Renderer2D* r : queue.world) {
    r->PrepareToDraw();
    r->Emit(world, worldView);
  }
  for (Renderer2D* r : queue.screen) {
    r->PrepareToDraw();
    screen.SetClip(r->clip);
    r->Emit(screen, screenView);
  }
  // Keeps the last renderer's clip from applying to later additions.
  screen.SetClip(ClipRect::None());
}

}  // namespace engine
