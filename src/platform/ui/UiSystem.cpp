/*
 * Lays out the canvases that changed and numbers their renderers for drawing. Layout starts with
 * CheckChanges, which compares the hierarchy, screen size, canvas settings and watched inputs with
 * what was last seen and marks root canvases dirty. Each dirty root is then placed on screen,
 * fitted from the leaves up by Fit, and walked from the top down by Visit. A separate counter,
 * interactivityVersion, tells callers when the groups' input switches may have changed.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

UiSystem& Ui(Engine& engine) { return engine.ui(); }

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

void UiSystem::Add(Canvas& canvas) {
  // Keeps a canvas from being listed twice, and sets reorder_ so the next pass renumbers
  // everything.
  Remove(canvas);
  canvases_.emplace_back(canvas);
}

void UiSystem::Remove(Canvas& canvas) {
  // Also sweeps out entries whose canvas is gone.
  std::erase_if(canvases_, [&canvas](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
  reorder_ = true;
}

void UiSystem::Watch(Component& owner, LayoutInput& input) {
  Unwatch(owner);
  // `input` is a plain pointer, used only while the owner's Ref is alive, so it must live as long
  // as the owner.
  watched_.push_back({Ref<Component>(&owner), &input});
  MarkDirty(owner.transform());
}

void UiSystem::Unwatch(const Component& owner) {
  std::erase_if(watched_, [&owner](const Watched& w) { return !w.owner || w.owner.get() == &owner; });
}

void UiSystem::Add(CanvasGroup& group) {
  Remove(group);
  // Copies the switches so that interactivityVersion can later see a direct write to the group's
  // fields.
  groups_.push_back({Ref<CanvasGroup>(&group), group.interactable, group.blocksRaycasts, group.ignoreParentGroups});
  ++interactivity_;
}

void UiSystem::Remove(CanvasGroup& group) {
  std::erase_if(groups_, [&group](const GroupSwitches& g) { return !g.group || g.group.get() == &group; });
  ++interactivity_;
}

uint64_t UiSystem::interactivityVersion(uint64_t frame) {
  // Groups are compared once per frame number. A switch flipped after that shows up with the next
  // frame, while adding or removing a group counts at once.
  if (frame == interactivityFrame_) return interactivity_;
  interactivityFrame_ = frame;
  // Moving an object can put it under other groups, so a hierarchy change counts even when no
  // switch did.
  bool changed = Transform::hierarchyVersion() != interactivityHierarchy_;
  interactivityHierarchy_ = Transform::hierarchyVersion();
  for (GroupSwitches& g : groups_) {
    const CanvasGroup* group = g.group.get();
    if (!group) continue;
    changed = changed || group->interactable != g.interactable || group->blocksRaycasts != g.blocksRaycasts ||
              group->ignoreParentGroups != g.ignoreParentGroups;
    g.interactable = group->interactable;
    g.blocksRaycasts = group->blocksRaycasts;
    g.ignoreParentGroups = group->ignoreParentGroups;
  }
  if (changed) ++interactivity_;
  return interactivity_;
}

// Keeps overwriting `root` on the way up, so the topmost canvas gets the mark; Layout handles root
// canvases only. A node under no canvas marks nothing.
void UiSystem::MarkDirty(const Transform& node) {
  Canvas* root = nullptr;
  for (const Transform* t = &node; t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  if (root) root->layoutDirty_ = true;
}

void UiSystem::MarkAll() {
  for (const Ref<Canvas>& ref : canvases_)
    if (Canvas* canvas = ref.get()) canvas->layoutDirty_ = true;
}

void UiSystem::CheckChanges() {
  if (Transform::hierarchyVersion() != hierarchySeen_) {
    hierarchySeen_ = Transform::hierarchyVersion();
    reorder_ = true;
  }
  // Renumbering one canvas shifts the numbers of those after it, so all must be laid out again.
  if (reorder_) MarkAll();
  bool screenRead = false;  // one input system for every canvas: read once
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* canvas = canvases_[i].get();
    if (!canvas) continue;
    if (!screenRead) {
      screenRead = true;
      const Vec2 screen = canvas->renderingDisplaySize();
      if (screen != screen_) {
        screen_ = screen;
        MarkAll();
      }
    }
    if (canvas->SettingsChanged()) MarkDirty(canvas->transform());
  }
  for (const Watched& w : watched_)
    if (Component* owner = w.owner.get(); owner && w.input->LayoutInputsChanged()) MarkDirty(owner->transform());
}

void UiSystem::Relayout() {
  reorder_ = true;
  Layout();
}

void UiSystem::Layout() {
  CheckChanges();
  // Runs on from canvas to canvas. If the first has 5 renderers they take 0 to 4 and the second
  // starts at 5; when only the second is dirty later, it resumes at 5 from firstIndex_.
  int index = 0;
  // By index, each entry read afresh: nothing in the pass should change the
  // list, but a stale entry must not bite.
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* canvas = canvases_[i].get();
    if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    // With the hierarchy unchanged, a canvas numbers its renderers as it did last time.
    if (!reorder_) index = canvas->firstIndex_;
    if (!canvas->layoutDirty_) continue;
    // Cleared first: what the pass itself changes asks for one more pass.
    canvas->layoutDirty_ = false;
    canvas->firstIndex_ = index;
    ++laidOut_;
    canvas->PlaceOnScreen();
    Fit(canvas->transform());
    Visit(canvas->transform(), canvas->sortingOrder, index, ClipRect::None());
  }
  // Cleared only after the loop, which reads it for every canvas.
  reorder_ = false;
}

void UiSystem::Fit(Transform& node) {
  GameObject& go = node.gameObject();
  if (!go.activeInHierarchy() || go.IsDestroying()) return;
  // Children come first, so a fitter around other fitters sees their new sizes.
  for (int i = 0; i < node.childCount(); ++i) Fit(*node.GetChild(i));
  if (ContentSizeFitter* fitter = go.GetComponent<ContentSizeFitter>()) fitter->SetLayout();
}

// `order` and `clip` are passed by value, so a change holds for one branch only. `index` is shared
// by the whole walk, so a parent's renderers get lower numbers than its children's.
void UiSystem::Visit(Transform& node, int order, int& index, const ClipRect& clip) {
  GameObject& go = node.gameObject();
  if (!go.activeInHierarchy() || go.IsDestroying()) return;
  node.WatchHierarchy();  // whatever is under a canvas: its changes reach the pass
  if (const Canvas* canvas = go.GetComponent<Canvas>(); canvas && canvas->overrideSorting) order = canvas->sortingOrder;
  // The node's own rectangle is settled before its layout groups run, and both before the children
  // are visited.
  if (const RectTransform* rect = go.GetComponent<RectTransform>()) rect->Layout();
  // By index over the object's own list, no copies.
  const auto& components = go.components();
  for (size_t i = 0; i < components.size(); ++i)
    if (auto* group = dynamic_cast<LayoutGroup*>(components[i].get()); group && !group->IsDestroying())
      group->SetLayout();
  for (const auto& c : components) {
    Renderer2D* renderer = c->AsRenderer2D();
    if (!renderer || renderer->space() != RenderSpace::Screen) continue;
    // The canvas order goes into the renderer's layer and the running number into its order: under
    // a canvas of order 2, the renderer numbered 7 gets layer 2, order 7.
    renderer->sortingLayer = order;
    renderer->sortingOrder = index++;
    renderer->clip = clip;
  }
  // A mask clips what is under it, not its own pictures.
  ClipRect inner = clip;
  // Nested masks narrow each other, so a child shows only where all the masks above it overlap.
  for (const auto& c : components)
    if (const auto* mask = dynamic_cast<const RectMask*>(c.get()); mask && !mask->IsDestroying())
      inner = inner.Intersect(mask->ScreenRect());
  for (int i = 0; i < node.childCount(); ++i) Visit(*node.GetChild(i), order, index, inner);
}

}  // namespace engine::ui
