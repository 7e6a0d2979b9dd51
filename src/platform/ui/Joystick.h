#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/data/Event.h"
#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/IPointerHandler.h"

namespace engine::ui {

class RectTransform;

enum class JoystickAxis { Both = 0, Horizontal = 1, Vertical = 2 };
enum class JoystickMode {
  Fixed = 0,     // the base stays where it is
  Floating = 1,  // the base jumps under the finger on press and goes back on release
};

// The on-screen stick: press anywhere on its graphics, drag, let go. It
// reports three events: onPointerDown, onPointerUp and, after every move of
// the pointer that holds it, onDrag with the input: the pointer's offset from
// the base's centre in units of the handle's reach (handleRange base radii),
// at most 1 long, zero inside the dead zone, with the axis left out when
// asked. The handle follows the input; it returns with the input to the
// centre on release. One pointer holds it at a time.
class Joystick final : public Component, public IPointerHandler {
  TR_COMPONENT(Joystick)

 public:
  Ref<RectTransform> background;  // the base; the joystick's own rectangle when not set
  Ref<RectTransform> handle;
  float handleRange = 1.0f;
  float deadZone = 0.0f;
  JoystickAxis axis = JoystickAxis::Both;
  JoystickMode mode = JoystickMode::Fixed;
  Event<> onPointerDown;
  Event<> onPointerUp;
  std::function<void(Vec2 input)> onDrag;  // runtime listener only

  void Fields(data::FieldVisitor& f) override;

  Vec2 input() const { return input_; }
  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  bool pressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  // Its drags are its own: a scroll view around it leaves them alone.
  bool takesDrag() const override { return true; }

 protected:
  void OnDisable() override;

 private:
  RectTransform* Base() const;
  float Reach() const;
  void Follow(Vec2 screen);
  void PlaceHandle();
  void Release();

  bool pressed_ = false;
  int pointer_ = 0;
  Vec2 input_;
  Vec3 baseRest_;
};

}  // namespace engine::ui

template <>
struct engine::data::EnumNames<engine::ui::JoystickAxis> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
template <>
struct engine::data::EnumNames<engine::ui::JoystickMode> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
