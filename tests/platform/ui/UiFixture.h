#pragma once
// A headless engine with interface canvases built in code, pointer helpers in
// canvas units, and a handler that logs the pointer events it hears.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"

namespace ui_test {

using namespace engine;
using namespace engine::ui;
using engine::ui::Image;  // not the pixel picture of platform/render
using Log = std::vector<std::string>;

// The two kinds of pointer a player uses.
struct PointerKind {
  const char* name;
  int pointer;  // InputEvent::kMousePointer or a finger
};
inline const PointerKind kMouse{"mouse", InputEvent::kMousePointer};
inline const PointerKind kFinger{"finger", 1};

struct UiHarness {
  // The default screen: 1280x720 pixels; a canvas at one pixel per unit has its middle at (640, 360).
  static constexpr Vec2 kScreen{1280.0f, 720.0f};

  UiHarness() { RegisterUiComponents(); }

  Scene& scene() { return engine.scenes().activeScene(); }
  InputSystem& input() { return Input(engine); }

  // A root canvas; one canvas unit is one pixel unless it scales with the screen.
  Canvas& MakeCanvas(const std::string& name, int order = 0) {
    GameObject& go = scene().CreateGameObject(name);
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas.sortingOrder = order;
    canvas.PlaceOnScreen();
    return canvas;
  }

  // A child rectangle: centred on its parent unless anchored otherwise.
  RectTransform& Element(const std::string& name, Component& parent, Vec2 position, Vec2 size,
                         Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
    GameObject& go = scene().CreateGameObject(name, &parent.transform());
    auto& rect = go.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
  }
  Image& ImageAt(const std::string& name, Component& parent, Vec2 position, Vec2 size, Color color = Color::White()) {
    auto& image = Element(name, parent, position, size).gameObject().AddComponent<Image>();
    image.color = color;
    return image;
  }
  // Logs "Event:name" for every pointer event the element hears.
  PointerEvents& Listen(Component& element, const std::string& name) {
    auto& events = element.gameObject().AddComponent<PointerEvents>();
    auto add = [this, name](const char* what) { return [this, name, what] { log.push_back(std::string(what) + ":" + name); }; };
    events.onPointerEnter.AddListener(add("Enter"));
    events.onPointerExit.AddListener(add("Exit"));
    events.onPointerDown.AddListener(add("Down"));
    events.onPointerUp.AddListener(add("Up"));
    events.onClick.AddListener(add("Click"));
    return events;
  }

  // A canvas point (units from the middle of a one-pixel-per-unit canvas, y up) on the screen.
  static Vec2 Screen(Vec2 canvas) { return {kScreen.x * 0.5f + canvas.x, kScreen.y * 0.5f - canvas.y}; }

  void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& e : events) input().Push(e);
    engine.Step();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step();
  }
  void Press(const PointerKind& kind, Vec2 canvas) { Frame({InputEvent::PointerDown(kind.pointer, Screen(canvas))}); }
  void Release(const PointerKind& kind, Vec2 canvas) { Frame({InputEvent::PointerUp(kind.pointer, Screen(canvas))}); }
  void MoveTo(const PointerKind& kind, Vec2 canvas) { Frame({InputEvent::PointerMove(kind.pointer, Screen(canvas))}); }
  void Tap(const PointerKind& kind, Vec2 canvas) {
    Press(kind, canvas);
    Release(kind, canvas);
  }
  void Resize(int width, int height) { Frame({InputEvent::ScreenSize(width, height)}); }

  Log log;
  Engine engine;
};

class UiFixture : public ::testing::Test, public UiHarness {};

}  // namespace ui_test
