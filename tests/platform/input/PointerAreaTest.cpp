/*
 * Checks pointer areas on game objects, placed in the world or on the screen, by tapping pixels
 * and reading which areas logged Down and Click. SetUp supplies the camera that relates world
 * positions to pixels, Area builds an object whose listeners write to the shared log, and Tap
 * drives the engine through a press and a release.
 */
#include "InputFixture.h"
#include "platform/input/PointerArea.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"

namespace input_test {
namespace {

// A camera at (10, 0) showing 5 units up and down: on the default 1280x720
// screen one unit is 72 pixels and the screen centre is world (10, 0).
class PointerAreas : public InputFixture {
 protected:
  void SetUp() override {
    GameObject& cam = scene().CreateGameObject("camera");
    cam.transform().SetPosition({10.0f, 0.0f, -10.0f});
    cam.AddComponent<Camera>().orthographicSize = 5.0f;
  }
  Scene& scene() { return engine_.scenes().activeScene(); }
  PointerArea& Area(const std::string& name, PointerSpace space, Vec2 size) {
    GameObject& go = scene().CreateGameObject(name);
    auto& area = go.AddComponent<PointerArea>();
    area.space = space;
    area.size = size;
    // The name is captured by copy because the listeners run long after this call has returned.
    area.onPointerDown.AddListener([this, name] { log_.push_back("Down:" + name); });
    area.onClick.AddListener([this, name] { log_.push_back("Click:" + name); });
    return area;
  }
  void Tap(Vec2 at) {
    Frame({InputEvent::PointerDown(kFinger, at)});
    Frame({InputEvent::PointerUp(kFinger, at)});
  }
};

TEST_F(PointerAreas, WorldAreaIsHitThroughTheMainCamera) {
  PointerArea& crate = Area("crate", PointerSpace::World, {2.0f, 2.0f});
  // x is 640 + (12 - 10) * 72 = 784, and y is 360 - 1 * 72 = 288, as world y points up and screen
  // y down.
  crate.transform().SetPosition({12.0f, 1.0f, 0.0f});  // pixel (784, 288)
  Tap({784.0f + 60.0f, 288.0f});                        // 0.83 units right of its centre: inside
  Tap({784.0f + 80.0f, 288.0f});                        // 1.11 units: outside
  EXPECT_EQ(log_, (Log{"Down:crate", "Click:crate"}));
  EXPECT_EQ(crate.ScreenCenter(), (Vec2{784.0f, 288.0f}));
}

TEST_F(PointerAreas, ScreenAreaFollowsTheScreenSizeAndSitsAboveTheWorld) {
  // At 100 units the ground covers the whole screen, so the pause area can win the first tap only
  // by ranking above it.
  Area("ground", PointerSpace::World, {100.0f, 100.0f});
  PointerArea& pause = Area("pause", PointerSpace::Screen, {80.0f, 80.0f});
  // The anchor is a fraction of the screen, here the top right corner, and the offset is in
  // pixels: 1280 - 50 gives 1230, and after the resize 1920 - 50 gives 1870.
  pause.anchor = {1.0f, 0.0f};
  pause.offset = {-50.0f, 50.0f};
  Tap({1230.0f, 50.0f});
  Frame({InputEvent::ScreenSize(1920, 1080)});
  Tap({1230.0f, 50.0f});  // now the middle of the top bar: the world below
  Tap({1870.0f, 50.0f});
  EXPECT_EQ(log_, (Log{"Down:pause", "Click:pause", "Down:ground", "Click:ground", "Down:pause", "Click:pause"}));
}

TEST_F(PointerAreas, StopsTakingPointersWhileDisabled) {
  PointerArea& button = Area("button", PointerSpace::Screen, {100.0f, 100.0f});
  button.SetEnabled(false);
  Tap({640.0f, 360.0f});
  // A disabled area leaves the router altogether and must register again when it is enabled, or
  // the second tap would be lost.
  EXPECT_FALSE(router().IsRegistered(button));
  button.SetEnabled(true);
  Tap({640.0f, 360.0f});
  EXPECT_EQ(log_, (Log{"Down:button", "Click:button"}));
}

TEST_F(PointerAreas, KeyBindingPressesTheAreaNamedByItsControl) {
  PointerArea& jump = Area("jumpButton", PointerSpace::Screen, {100.0f, 100.0f});
  // The binding looks for this control name, while the log shows the object's name, so the two
  // differ here.
  jump.control = "jump";
  Frame({Key(Key::W, true)});
  Frame({Key(Key::W, false)});
  EXPECT_EQ(log_, (Log{"Down:jumpButton", "Click:jumpButton"}));
}

}  // namespace
}  // namespace input_test
