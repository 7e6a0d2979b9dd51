#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/Event.h"
#include "platform/data/FieldVisitor.h"
#include "platform/input/IPointerTarget.h"
#include "platform/object/Component.h"

namespace engine {

enum class PointerSpace : int32_t {
  World = 0,   // a rectangle around the object, in world units (scaled with it)
  Screen = 1,  // a rectangle of pixels placed on the screen
};

// A rectangle that pointers press: a clickable object of the level (World) or
// a plain on-screen control (Screen). It is a pointer target while active and
// enabled, and raises its events as the router delivers them. `control` names
// it for the key and gamepad bindings ("jump").
class PointerArea final : public Component, public IPointerTarget {
  TR_COMPONENT(PointerArea)

 public:
  PointerSpace space = PointerSpace::World;
  Vec2 size{1.0f, 1.0f};      // world units (World) or pixels (Screen)
  Vec2 offset;                // World: from the object, y up; Screen: pixels from the anchor, y down
  Vec2 anchor{0.5f, 0.5f};    // Screen: where on the screen, (0, 0) top-left to (1, 1) bottom-right
  int canvasOrder = 0;        // Screen: which canvas it sits on; higher is on top
  int order = 0;              // on top of lower orders of the same canvas
  std::string control;
  Event<> onPointerDown;
  Event<> onPointerUp;
  Event<> onPointerEnter;
  Event<> onPointerExit;
  Event<> onClick;
  std::function<void(const PointerEventData&)> onDrag;  // runtime listener only

  void Fields(data::FieldVisitor& f) override;

  // Centre in screen pixels.
  Vec2 ScreenCenter() const;

  bool HitTest(const PointerPoint& point) const override;
  PointerOrder pointerOrder() const override;
  std::string_view controlName() const override { return control; }
  Vec2 controlAnchor() const override { return ScreenCenter(); }
  void OnPointerEnter(const PointerEventData&) override { onPointerEnter.Invoke(); }
  void OnPointerExit(const PointerEventData&) override { onPointerExit.Invoke(); }
  void OnPointerDown(const PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(const PointerEventData&) override { onPointerUp.Invoke(); }
  void OnPointerClick(const PointerEventData&) override { onClick.Invoke(); }
  void OnDrag(const PointerEventData& data) override {
    if (onDrag) onDrag(data);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

template <>
struct engine::data::EnumNames<engine::PointerSpace> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
