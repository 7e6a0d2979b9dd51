#pragma once
// Whether a screen holds together in a window of some size, read from the
// interface's rectangles: every button lies wholly inside the game's screen and
// no two buttons overlap. Popups are checked on their own root: the screen
// below an open popup is covered by it.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/GameArea.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "ui/widgets/CustomButton.h"

namespace testsupport {

struct WindowSize {
  int width, height;
};
inline void PrintTo(const WindowSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// From 4:3 to 21:9, a portrait window and the smallest window the game allows.
inline const std::vector<WindowSize> kWindowSizes = {{1280, 720}, {800, 600}, {1920, 1080},
                                                     {600, 1000}, {2560, 1080}, {320, 180}};

// The engine's screen becomes the game area of a window of that size, as the
// window reports it (a portrait window is letterboxed); one frame lays it out.
inline void ShowInWindow(engine::Engine& engine, WindowSize window) {
  const engine::GameArea area = engine::GameArea::Of(window.width, window.height);
  engine::Input(engine).Push(engine::InputEvent::ScreenSize(area.width, area.height));
  engine.Step();
}

struct ScreenBox {
  std::string name;
  float left, top, right, bottom;  // screen pixels, y down
  const engine::Transform* transform = nullptr;
};

// Every live control under root: buttons, toggles, sliders and the game's
// press-and-hold buttons, each as the box its corners span on the screen.
inline std::vector<ScreenBox> ButtonBoxes(const engine::GameObject& root) {
  std::vector<ScreenBox> boxes;
  auto isControl = [](const engine::GameObject& go) {
    for (const auto* c : go.GetComponents<engine::ui::Selectable>())
      if (c->isActiveAndEnabled()) return true;
    for (const auto* c : go.GetComponents<CustomButton>())
      if (c->isActiveAndEnabled()) return true;
    return false;
  };
  for (const engine::ui::RectTransform* rect : root.GetComponentsInChildren<engine::ui::RectTransform>()) {
    if (!isControl(rect->gameObject())) continue;
    engine::Vec2 c[4];
    rect->GetScreenCorners(c);
    ScreenBox box{rect->gameObject().name, c[0].x, c[0].y, c[0].x, c[0].y, &rect->transform()};
    for (const engine::Vec2& p : c) {
      box.left = std::min(box.left, p.x);
      box.right = std::max(box.right, p.x);
      box.top = std::min(box.top, p.y);
      box.bottom = std::max(box.bottom, p.y);
    }
    boxes.push_back(box);
  }
  return boxes;
}

// One line per fault: a control that leaves the screen, two that overlap.
// Edges that touch are not an overlap; a control under another control in the
// hierarchy (a toggle on a card that is a button) is its part, not a fault.
inline std::vector<std::string> ButtonLayoutFaults(engine::Engine& engine, const engine::GameObject& root) {
  constexpr float kSlack = 0.5f;  // pixels of rounding
  const auto& state = engine::Input(engine).state();
  const float width = static_cast<float>(state.screenWidth()), height = static_cast<float>(state.screenHeight());
  const std::vector<ScreenBox> boxes = ButtonBoxes(root);
  std::vector<std::string> faults;
  auto text = [](const ScreenBox& b) {
    return b.name + " [" + std::to_string(static_cast<int>(b.left)) + "," + std::to_string(static_cast<int>(b.top)) +
           " - " + std::to_string(static_cast<int>(b.right)) + "," + std::to_string(static_cast<int>(b.bottom)) + "]";
  };
  auto inside = [width, height](const ScreenBox& b) {
    return b.left >= -kSlack && b.top >= -kSlack && b.right <= width + kSlack && b.bottom <= height + kSlack;
  };
  auto under = [](const ScreenBox& part, const ScreenBox& whole) {
    for (const engine::Transform* t = part.transform->parent(); t; t = t->parent())
      if (t == whole.transform) return true;
    return false;
  };
  for (size_t i = 0; i < boxes.size(); ++i) {
    const ScreenBox& a = boxes[i];
    if (!inside(a)) faults.push_back(text(a) + " leaves the screen");
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const ScreenBox& b = boxes[j];
      const bool apart = a.right <= b.left + kSlack || b.right <= a.left + kSlack || a.bottom <= b.top + kSlack ||
                         b.bottom <= a.top + kSlack;
      if (!apart && !under(a, b) && !under(b, a)) faults.push_back(text(a) + " overlaps " + text(b));
    }
  }
  return faults;
}

}  // namespace testsupport
