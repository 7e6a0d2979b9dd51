#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"
#include "platform/render/ClipRect.h"

namespace engine {
class Component;
class Engine;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class CanvasGroup;
class FocusNavigator;

// A component whose public settings feed the layout (a layout group's spacing,
// a fitter's text, a mask's place on screen): the layout pass asks it once a
// frame whether they changed since it last asked, since plain fields send no word.
class LayoutInput {
 public:
  virtual bool LayoutInputsChanged() = 0;

 protected:
  ~LayoutInput() = default;
};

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
//
// The pass lays out only the root canvases that changed: an element's size,
// anchors or pivot (its setters say so), a canvas's settings, a layout input,
// the screen, or the hierarchy's shape (Transform::hierarchyVersion, which
// also renumbers the drawing order). A frame where none of these changed
// costs a few comparisons.
class UiSystem {
 public:
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  ~UiSystem();

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  size_t canvasCount() const { return canvases_.size(); }

  // The layout pass over what changed; also for code and tests that need it
  // before the frame ends.
  void Layout();
  // Every canvas laid out anew, as if everything had changed.
  void Relayout();

  // The root canvas above `node` (or on it) needs laying out.
  void MarkDirty(const Transform& node);

  void Watch(Component& owner, LayoutInput& input);
  void Unwatch(const Component& owner);
  void Add(CanvasGroup& group);
  void Remove(CanvasGroup& group);

  // Moves on whenever something may have changed which controls take input:
  // a canvas group's switches or the hierarchy. Checked once per frame.
  uint64_t interactivityVersion(uint64_t frame);

  // How many root canvases the passes have laid out (for tests and benchmarks).
  uint64_t canvasesLaidOut() const { return laidOut_; }

 private:
  friend class engine::Engine;
  friend FocusNavigator& Focus(Engine& engine);
  UiSystem();

  struct Watched {
    Ref<Component> owner;
    LayoutInput* input;  // non-owning: the owner itself, unwatched before it goes
  };
  struct GroupSwitches {
    Ref<CanvasGroup> group;
    bool interactable;
    bool blocksRaycasts;
    bool ignoreParentGroups;
  };

  // Finds what changed since the last pass and marks those canvases.
  void CheckChanges();
  void MarkAll();
  static void Visit(Transform& node, int order, int& index, const ClipRect& clip);
  // Content size fitters, children before parents, so a group sized to its
  // content sees its children's fitted sizes.
  static void Fit(Transform& node);

  std::vector<Ref<Canvas>> canvases_;  // in the order they were enabled
  std::vector<Watched> watched_;
  std::vector<GroupSwitches> groups_;
  uint64_t hierarchySeen_ = 0;
  bool reorder_ = true;  // the drawing order is numbered afresh
  Vec2 screen_{-1.0f, -1.0f};
  uint64_t laidOut_ = 0;
  uint64_t interactivity_ = 0;
  uint64_t interactivityFrame_ = ~uint64_t{0};
  uint64_t interactivityHierarchy_ = 0;
  std::shared_ptr<FocusNavigator> focus_;  // made by Focus() on first use
};

// The interface of an engine: one of its members, destroyed after its scenes.
UiSystem& Ui(Engine& engine);

}  // namespace engine::ui
