#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <memory>

#include "platform/app/Engine.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

UiSystem& Ui(Engine& engine) { return engine.ui(); }

void UiSystem::Add(Canvas& canvas) {
  Remove(canvas);
  canvases_.emplace_back(canvas);
}

void UiSystem::Remove(Canvas& canvas) {
  std::erase_if(canvases_, [&canvas](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void UiSystem::Layout() {
  int index = 0;
  // By index, each entry read afresh: nothing in the pass should change the
  // list, but a stale entry must not bite.
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* canvas = canvases_[i].get();
    if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    canvas->PlaceOnScreen();
    Fit(canvas->transform());
    Visit(canvas->transform(), canvas->sortingOrder, index, ClipRect::None());
  }
}

void UiSystem::Fit(Transform& node) {
  GameObject& go = node.gameObject();
  if (!go.activeInHierarchy() || go.IsDestroying()) return;
  for (int i = 0; i < node.childCount(); ++i) Fit(*node.GetChild(i));
  if (ContentSizeFitter* fitter = go.GetComponent<ContentSizeFitter>()) fitter->SetLayout();
}

void UiSystem::Visit(Transform& node, int order, int& index, const ClipRect& clip) {
  GameObject& go = node.gameObject();
  if (!go.activeInHierarchy() || go.IsDestroying()) return;
  if (const Canvas* canvas = go.GetComponent<Canvas>(); canvas && canvas->overrideSorting) order = canvas->sortingOrder;
  if (const RectTransform* rect = go.GetComponent<RectTransform>()) rect->Layout();
  // By index over the object's own list, no copies: the pass runs every frame.
  const auto& components = go.components();
  for (size_t i = 0; i < components.size(); ++i)
    if (auto* group = dynamic_cast<LayoutGroup*>(components[i].get()); group && !group->IsDestroying())
      group->SetLayout();
  for (const auto& c : components) {
    Renderer2D* renderer = c->AsRenderer2D();
    if (!renderer || renderer->space() != RenderSpace::Screen) continue;
    renderer->sortingLayer = order;
    renderer->sortingOrder = index++;
    renderer->clip = clip;
  }
  // A mask clips what is under it, not its own pictures.
  ClipRect inner = clip;
  for (const auto& c : components)
    if (const auto* mask = dynamic_cast<const RectMask*>(c.get()); mask && !mask->IsDestroying())
      inner = inner.Intersect(mask->ScreenRect());
  for (int i = 0; i < node.childCount(); ++i) Visit(*node.GetChild(i), order, index, inner);
}

}  // namespace engine::ui
