/*
 * Checks the mapping between world points and screen pixels, and the choice between the two for an
 * object on a canvas or in the level. The fixture puts a camera in the scene, and the tests
 * compare ScreenSpace's answers with pixels worked out by hand from that camera's position, its
 * orthographicSize and the screen size. World y grows upwards while pixel y grows downwards, so
 * the vertical term changes sign in each conversion.
 */
#include "platform/render/Camera.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/UiFixture.h"

namespace ui_test {
namespace {

// A camera at (12, 3) showing 10 units of height on the 1280x720 screen: 72
// pixels a unit, the screen's middle (640, 360) on the camera.
class ScreenSpaceTest : public UiFixture {
 protected:
  ScreenSpaceTest() {
    GameObject& go = scene().CreateGameObject("Main Camera");
    go.transform().SetPosition(Vec3{12.0f, 3.0f, -10.0f});
    camera = &go.AddComponent<Camera>();
    // Half the visible height: 720 / (2 * 5) gives the 72 pixels a unit.
    camera->orthographicSize = 5.0f;
  }
  Camera* camera = nullptr;
};

TEST_F(ScreenSpaceTest, WorldPointsMapThroughTheCameraToPixelsAndBack) {
  struct Case {
    Vec3 world;
    Vec3 screen;
  };
  // The second point is 3 units right of the camera and 2 below it: 640 + 3 * 72 = 856 and 360 + 2
  // * 72 = 504.
  const Case cases[] = {
      {{12.0f, 3.0f, 0.0f}, {640.0f, 360.0f, 0.0f}},   // the camera's centre
      {{15.0f, 1.0f, 2.0f}, {856.0f, 504.0f, 2.0f}},   // right and down; z passes through
      {{12.0f - 640.0f / 72.0f, 8.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},  // the top-left corner
  };
  for (const Case& c : cases) {
    const Vec3 screen = ScreenSpace::WorldToScreen(engine, c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
    EXPECT_EQ(screen.z, c.screen.z);
    const Vec3 back = ScreenSpace::ScreenToWorld(engine, c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  }
  EXPECT_FLOAT_EQ(ScreenSpace::PixelsPerUnit(engine), 72.0f);
}

TEST_F(ScreenSpaceTest, FollowsTheCameraAndTheScreenSize) {
  camera->orthographicSize = 10.0f;
  camera->transform().SetPosition(Vec3{0.0f, 0.0f, -10.0f});
  // Both inputs change: 360 / (2 * 10) = 18 pixels a unit, around a new middle of (320, 180).
  Resize(640, 360);
  EXPECT_FLOAT_EQ(ScreenSpace::PixelsPerUnit(engine), 18.0f);
  const Vec3 screen = ScreenSpace::WorldToScreen(engine, {2.0f, 1.0f, 0.0f});
  EXPECT_NEAR(screen.x, 320.0f + 36.0f, 1e-3f);
  EXPECT_NEAR(screen.y, 180.0f - 18.0f, 1e-3f);
}

// An element on a canvas is placed by its pixel; an object in the level by its world point.
TEST_F(ScreenSpaceTest, PointsOfObjectsOnACanvasAndInTheLevel) {
  Canvas& canvas = MakeCanvas("Interface");
  // Anchored at the canvas's top-left corner, so the position (130, -112) below is pixel (130,
  // 112).
  RectTransform& slot = Element("Slot", canvas, {0.0f, 0.0f}, {60.0f, 60.0f}, {0.0f, 1.0f}, {0.0f, 1.0f});
  slot.SetAnchoredPosition({130.0f, -112.0f});
  GameObject& icon = scene().CreateGameObject("Icon", &slot.transform());
  GameObject& pickup = scene().CreateGameObject("Pickup");
  pickup.transform().SetPosition(Vec3{15.0f, 1.0f, 0.0f});
  Frame();

  EXPECT_TRUE(ScreenSpace::OnCanvas(icon.transform()));
  EXPECT_FALSE(ScreenSpace::OnCanvas(pickup.transform()));
  EXPECT_EQ(ScreenSpace::ScreenPointOf(icon.transform()), Vec3(130.0f, 112.0f, 0.0f));
  const Vec3 iconInWorld = ScreenSpace::WorldPointOf(icon.transform());
  EXPECT_NEAR(iconInWorld.x, 12.0f + (130.0f - 640.0f) / 72.0f, 1e-4f);
  EXPECT_NEAR(iconInWorld.y, 3.0f + (360.0f - 112.0f) / 72.0f, 1e-4f);
  EXPECT_EQ(ScreenSpace::WorldPointOf(pickup.transform()), pickup.transform().position());

  // The result is in the space of the first argument: a pixel for the icon, the unchanged world
  // point for the pickup.
  const Vec3 over = ScreenSpace::PositionOver(icon.transform(), pickup.transform().position());
  EXPECT_NEAR(over.x, 856.0f, 1e-3f);
  EXPECT_NEAR(over.y, 504.0f, 1e-3f);
  EXPECT_EQ(ScreenSpace::PositionOver(pickup.transform(), iconInWorld), iconInWorld);
}

}  // namespace
}  // namespace ui_test
