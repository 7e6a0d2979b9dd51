#pragma once
#include "platform/render/Viewport.h"

namespace engine {

// Which pass a renderer draws in. World: list units are world units, seen
// through the camera. Screen: list units are pixels of the target, (0, 0) its
// top-left corner, y down; drawn after the world, for the interface.
enum class RenderSpace { World, Screen };

// What a renderer knows of the picture it emits into.
struct RenderView {
  RenderSpace space = RenderSpace::World;
  int width = 1;  // target size in pixels
  int height = 1;
  float pixelsPerUnit = 1.0f;  // pixels per list unit
  Viewport viewport;           // world pass: the camera's view
};

}  // namespace engine
