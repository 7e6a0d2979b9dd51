#pragma once
#include "platform/math/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderView.h"

namespace engine {

class Engine;

// One picture as platform-independent lists: the world seen through the main
// camera, then the screen pass on top. A target clears to background, draws
// world through worldView.viewport and screen in pixels. Keep one per target
// and Build into it every picture, so its buffers are reused.
struct RenderFrame {
  bool hasCamera = false;
  Color background = Color::Black();  // black without a camera
  RenderView worldView;
  RenderView screenView;
  DrawList world;
  DrawList screen;

  void Build(Engine& engine, int width, int height);
};

}  // namespace engine
