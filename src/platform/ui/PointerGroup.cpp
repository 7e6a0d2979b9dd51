#include "platform/ui/PointerGroup.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerHandler.h"

namespace engine::ui {

bool PointerGroup::HasHandler(const GameObject& object) {
  for (const auto& c : object.components())
    if (!c->IsDestroying() && c->isActiveAndEnabled() && dynamic_cast<const IPointerHandler*>(c.get())) return true;
  return false;
}

const GameObject* PointerGroup::HandlerObject(const GameObject& from) {
  for (const Transform* t = &from.transform(); t; t = t->parent())
    if (HasHandler(t->gameObject())) return &t->gameObject();
  return nullptr;
}

const GameObject* PointerGroup::NearestTaking(const GameObject& from, Question asks) {
  for (const Transform* t = &from.transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components()) {
      if (c->IsDestroying() || !c->isActiveAndEnabled()) continue;
      if (const auto* h = dynamic_cast<const IPointerHandler*>(c.get()); h && (h->*asks)()) return &t->gameObject();
    }
  return nullptr;
}

std::vector<Ref<Component>> PointerGroup::HandlersOn(const GameObject& object) {
  std::vector<Ref<Component>> out;
  for (const auto& c : object.components())
    if (!c->IsDestroying() && c->isActiveAndEnabled() && dynamic_cast<const IPointerHandler*>(c.get()))
      out.emplace_back(c.get());
  return out;
}

size_t PointerGroup::HandlersOn(const GameObject& object, std::span<Ref<Component>> out) {
  size_t n = 0;
  for (const auto& c : object.components())
    if (!c->IsDestroying() && c->isActiveAndEnabled() && dynamic_cast<const IPointerHandler*>(c.get())) {
      if (n < out.size()) out[n] = Ref<Component>(c.get());
      ++n;
    }
  return n;
}

std::vector<const Graphic*> PointerGroup::GraphicsOf(const GameObject& owner) {
  std::vector<const Graphic*> out;
  Collect(owner, true, out);
  return out;
}

bool PointerGroup::AnyContains(const GameObject& owner, Vec2 screen) { return AnyContains(owner, true, screen); }

bool PointerGroup::AnyContains(const GameObject& node, bool isOwner, Vec2 screen) {
  if (!node.activeInHierarchy() || (!isOwner && HasHandler(node))) return false;
  for (const Graphic* g : node.GetComponents<Graphic>())
    if (g->Contains(screen) && g->Raycastable()) return true;
  const Transform& t = node.transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (AnyContains(t.GetChild(i)->gameObject(), false, screen)) return true;
  return false;
}

const Graphic* PointerGroup::FirstGraphicOf(const GameObject& owner) {
  std::vector<const Graphic*> out;
  Collect(owner, true, out, true);
  return out.empty() ? nullptr : out.front();
}

void PointerGroup::Collect(const GameObject& node, bool isOwner, std::vector<const Graphic*>& out, bool first) {
  if (!node.activeInHierarchy() || (!isOwner && HasHandler(node))) return;
  for (const Graphic* g : node.GetComponents<Graphic>())
    if (g->Raycastable()) {
      out.push_back(g);
      if (first) return;
    }
  const Transform& t = node.transform();
  for (int i = 0; i < t.childCount() && !(first && !out.empty()); ++i)
    Collect(t.GetChild(i)->gameObject(), false, out, first);
}

}  // namespace engine::ui
