/*
 * Searches up the Transform parents for the object that answers a pointer, and down through the
 * children for the graphics that belong to it. The downward walks skip inactive objects and
 * descendants with a handler of their own, so a graphic belongs to its nearest handler only.
 * HasHandler decides that boundary for both directions.
 */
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

// Unlike HandlerObject, this climbs past handlers that answer no, so the result can lie above the
// object that gets the press.
const GameObject* PointerGroup::NearestTaking(const GameObject& from, Question asks) {
  for (const Transform* t = &from.transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components()) {
      if (c->IsDestroying() || !c->isActiveAndEnabled()) continue;
      if (const auto* h = dynamic_cast<const IPointerHandler*>(c.get()); h && (h->*asks)()) return &t->gameObject();
    }
  return nullptr;
}

PointerGroup::Handlers::Handlers(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (c->IsDestroying() || !c->isActiveAndEnabled() || !dynamic_cast<const IPointerHandler*>(c.get())) continue;
    // count_ keeps rising past the array: with six handlers, four sit in fixed_, two in more_, and
    // size() is 6. ForEach therefore bounds its first loop by both.
    if (count_ < fixed_.size()) fixed_[count_] = Ref<Component>(c.get());
    else more_.emplace_back(c.get());
    ++count_;
  }
}

std::vector<const Graphic*> PointerGroup::GraphicsOf(const GameObject& owner) {
  std::vector<const Graphic*> out;
  ForEachGraphic(owner, [&out](const Graphic& g) { out.push_back(&g); });
  return out;
}

bool PointerGroup::AnyContains(const GameObject& owner, Vec2 screen) { return AnyContains(owner, true, screen); }

bool PointerGroup::AnyContains(const GameObject& node, bool isOwner, Vec2 screen) {
  // The owner is exempt from the handler test, since it normally has a handler itself and would
  // otherwise end the walk at once.
  if (!node.activeInHierarchy() || (!isOwner && HasHandler(node))) return false;
  for (const auto& c : node.components())
    if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->Contains(screen) && g->Raycastable()) return true;
  const Transform& t = node.transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (AnyContains(t.GetChild(i)->gameObject(), false, screen)) return true;
  return false;
}

const Graphic* PointerGroup::FirstGraphicOf(const GameObject& owner) {
  // A stop that accepts anything ends at the first raycastable graphic; ForEachGraphic passes one
  // that always refuses, and so visits them all.
  return Find(owner, true, [](const Graphic&, void*) { return true; }, nullptr);
}

// An object's own graphics come before its children's, and the first match ends every level of the
// recursion. `context` carries the caller's state, since a plain function pointer cannot capture
// any.
const Graphic* PointerGroup::Find(const GameObject& node, bool isOwner, Stop stop, void* context) {
  if (!node.activeInHierarchy() || (!isOwner && HasHandler(node))) return nullptr;
  // By index over the object's own list: GetComponents would collect them.
  for (const auto& c : node.components()) {
    const auto* g = dynamic_cast<const Graphic*>(c.get());
    if (g && g->Raycastable() && stop(*g, context)) return g;
  }
  const Transform& t = node.transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (const Graphic* found = Find(t.GetChild(i)->gameObject(), false, stop, context)) return found;
  return nullptr;
}

}  // namespace engine::ui
