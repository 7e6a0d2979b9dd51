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

std::vector<const Graphic*> PointerGroup::GraphicsOf(const GameObject& owner) {
  std::vector<const Graphic*> out;
  Collect(owner, true, out);
  return out;
}

void PointerGroup::Collect(const GameObject& node, bool isOwner, std::vector<const Graphic*>& out) {
  if (!node.activeInHierarchy() || (!isOwner && HasHandler(node))) return;
  for (const Graphic* g : node.GetComponents<Graphic>())
    if (g->Raycastable()) out.push_back(g);
  const Transform& t = node.transform();
  for (int i = 0; i < t.childCount(); ++i) Collect(t.GetChild(i)->gameObject(), false, out);
}

}  // namespace engine::ui
