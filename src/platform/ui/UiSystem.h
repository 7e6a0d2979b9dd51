#pragma once
#include <vector>

#include "platform/object/Ref.h"
#include "platform/render/ClipRect.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;

// The interface of one Engine (see Ui()): the enabled canvases, and the layout
// pass that runs after every LateUpdate, once tweens and scripts have moved
// things for the frame. The pass puts each root canvas over the screen, sizes
// elements with a ContentSizeFitter, moves elements whose anchor reference
// changed, lets layout groups place their children, and hands every
// screen-space renderer under a canvas its place in the drawing order
// (sortingLayer is the canvas's order, sortingOrder the renderer's place in
// the hierarchy: depth first, parents below children, earlier siblings below
// later ones) and its clip (what the RectMasks above it let through). Pointer
// hits use the same order.
class UiSystem {
 public:
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  size_t canvasCount() const { return canvases_.size(); }

  // The layout pass; also for code and tests that need it before the frame ends.
  void Layout();

 private:
  friend class engine::Engine;
  UiSystem() = default;

  static void Visit(Transform& node, int order, int& index, const ClipRect& clip);
  // Content size fitters, children before parents, so a group sized to its
  // content sees its children's fitted sizes.
  static void Fit(Transform& node);

  std::vector<Ref<Canvas>> canvases_;  // in the order they were enabled
};

// The interface of an engine: one of its members, destroyed after its scenes.
UiSystem& Ui(Engine& engine);

}  // namespace engine::ui
