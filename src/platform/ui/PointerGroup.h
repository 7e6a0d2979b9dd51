#pragma once
#include <span>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Graphic;
class IPointerHandler;

// Which object answers a pointer that hits a graphic, and which graphics make
// up that object's hit area. An element with several graphics (a toggle's box
// and check mark, a button and its icon) is one pointer target: its first
// raycastable graphic stands for all of them, so moving between its parts
// neither leaves nor re-enters it.
class PointerGroup {
 public:
  // The object itself or its nearest ancestor with an enabled IPointerHandler; null when none.
  static const GameObject* HandlerObject(const GameObject& from);
  // The enabled handlers on that object, in component order.
  static std::vector<Ref<Component>> HandlersOn(const GameObject& object);
  // The same into out, as many as fit; the number there are (more than fit: call the other).
  static size_t HandlersOn(const GameObject& object, std::span<Ref<Component>> out);
  // The object itself or its nearest ancestor with an enabled handler that
  // answers yes to `asks` (IPointerHandler::takesDrag, takesScroll); null when none.
  using Question = bool (IPointerHandler::*)() const;
  static const GameObject* NearestTaking(const GameObject& from, Question asks);
  // The raycastable graphics that answer through `owner`, depth first: its own,
  // then its descendants', skipping branches that answer through a handler of their own.
  static std::vector<const Graphic*> GraphicsOf(const GameObject& owner);
  // Whether a screen point falls on one of those (cheap tests first).
  static bool AnyContains(const GameObject& owner, Vec2 screen);
  // The first of those, found without collecting the rest; null when none.
  static const Graphic* FirstGraphicOf(const GameObject& owner);

 private:
  static bool HasHandler(const GameObject& object);
  static bool AnyContains(const GameObject& node, bool isOwner, Vec2 screen);
  // Depth first; `first` stops at the first graphic found.
  static void Collect(const GameObject& node, bool isOwner, std::vector<const Graphic*>& out, bool first = false);
};

}  // namespace engine::ui
