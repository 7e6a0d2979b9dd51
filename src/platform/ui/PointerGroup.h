#pragma once
#include <array>
#include <cstddef>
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
// neither leaves nor re-enters it. Every pointer event asks these, so none of
// them allocates for the usual few handlers and graphics.
class PointerGroup {
 public:
  // The object itself or its nearest ancestor with an enabled IPointerHandler; null when none.
  static const GameObject* HandlerObject(const GameObject& from);

  // The enabled handlers on an object, in component order, taken at once: a
  // handler may disable or destroy another before its turn.
  class Handlers {
   public:
    explicit Handlers(const GameObject& object);
    template <class F>
    void ForEach(F&& f) const {
      for (size_t i = 0; i < count_ && i < fixed_.size(); ++i) f(fixed_[i]);
      for (const Ref<Component>& ref : more_) f(ref);
    }
    size_t size() const { return count_; }

   private:
    std::array<Ref<Component>, 4> fixed_;
    std::vector<Ref<Component>> more_;  // beyond the first four
    size_t count_ = 0;
  };

  // The object itself or its nearest ancestor with an enabled handler that
  // answers yes to `asks` (IPointerHandler::takesDrag, takesScroll); null when none.
  using Question = bool (IPointerHandler::*)() const;
  static const GameObject* NearestTaking(const GameObject& from, Question asks);
  // The raycastable graphics that answer through `owner`, depth first: its own,
  // then its descendants', skipping branches that answer through a handler of their own.
  static std::vector<const Graphic*> GraphicsOf(const GameObject& owner);
  // The same, each handed to `visit` (void(const Graphic&)), nothing collected.
  template <class F>
  static void ForEachGraphic(const GameObject& owner, F&& visit) {
    auto call = [](const Graphic& g, void* f) {
      (*static_cast<F*>(f))(g);
      return false;
    };
    Find(owner, true, call, &visit);
  }
  // Whether a screen point falls on one of those (cheap tests first).
  static bool AnyContains(const GameObject& owner, Vec2 screen);
  // The first of those; null when none.
  static const Graphic* FirstGraphicOf(const GameObject& owner);

 private:
  static bool HasHandler(const GameObject& object);
  static bool AnyContains(const GameObject& node, bool isOwner, Vec2 screen);
  // Depth first over the raycastable graphics until `stop` says so; the graphic it stopped at.
  using Stop = bool (*)(const Graphic& g, void* context);
  static const Graphic* Find(const GameObject& node, bool isOwner, Stop stop, void* context);
};

}  // namespace engine::ui
