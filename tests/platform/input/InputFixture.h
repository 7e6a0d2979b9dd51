#pragma once
// A headless engine whose input is fed event by event, and pointer targets
// that log what reaches them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"

namespace input_test {

using namespace engine;
using Log = std::vector<std::string>;

// The pointer of the one finger most cases press with.
inline constexpr int kFinger = 1;

// A screen rectangle that appends "Event:name" to a shared log.
class LogTarget : public IPointerTarget {
 public:
  LogTarget(Log& log, std::string name, Vec2 center, Vec2 size, PointerOrder order = {}, std::string control = {})
      : log_(log), name_(std::move(name)), center_(center), size_(size), order_(order), control_(std::move(control)) {}

  bool visible = true;

  bool HitTest(const PointerPoint& p) const override {
    return visible && std::abs(p.screen.x - center_.x) <= size_.x * 0.5f && std::abs(p.screen.y - center_.y) <= size_.y * 0.5f;
  }
  PointerOrder pointerOrder() const override { return order_; }
  std::string_view controlName() const override { return control_; }
  Vec2 controlAnchor() const override { return center_; }

  void OnPointerEnter(const PointerEventData& d) override { Add("Enter", d); }
  void OnPointerExit(const PointerEventData& d) override { Add("Exit", d); }
  void OnPointerDown(const PointerEventData& d) override { Add("Down", d); }
  void OnPointerUp(const PointerEventData& d) override { Add("Up", d); }
  void OnPointerClick(const PointerEventData& d) override { Add("Click", d); }
  void OnScroll(const PointerEventData& d) override {
    Add("Scroll", d);
    lastScroll = d;
  }
  void OnDrag(const PointerEventData& d) override {
    Add("Drag", d);
    lastDrag = d;
  }

  PointerEventData lastDrag;
  PointerEventData lastScroll;

 private:
  void Add(const char* what, const PointerEventData&) { log_.push_back(std::string(what) + ":" + name_); }

  Log& log_;
  std::string name_;
  Vec2 center_, size_;
  PointerOrder order_;
  std::string control_;
};

// An engine with logged targets; usable inside a test or as a fixture.
struct InputHarness {
  InputSystem& input() { return Input(engine_); }
  PointerRouter& router() { return input().pointers(); }

  // Registers a target that lives as long as the fixture.
  LogTarget& Target(std::string name, Vec2 center, Vec2 size = {100, 100}, PointerOrder order = {},
                    std::string control = {}) {
    targets_.push_back(std::make_unique<LogTarget>(log_, std::move(name), center, size, order, std::move(control)));
    router().Register(*targets_.back());
    return *targets_.back();
  }
  // Queues the events and runs the frame that applies them.
  void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& e : events) input().Push(e);
    engine_.Step();
  }
  static InputEvent Key(engine::Key k, bool down) { return InputEvent::KeyChange(k, down); }
  static InputEvent Pad(GamepadButton b, bool down) { return InputEvent::PadButtonChange(0, b, down); }

  Log log_;
  std::vector<std::unique_ptr<LogTarget>> targets_;
  Engine engine_;  // last: goes first, while the targets it knows still exist
};

class InputFixture : public ::testing::Test, public InputHarness {};

}  // namespace input_test
