/*
 * Renders small scenes through a camera and reads pixels back to check framing, target shapes and
 * the choice of camera. The fixture supplies the engine, its scene and a first camera; Shot
 * returns the picture, which the tests probe by pixel or, through At, by world position. The
 * choice falls on the first enabled camera on an active object of the active scene, then on one in
 * the persistent scene, and otherwise on none. Viewport arithmetic and a refused target size are
 * checked without reading pixels.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace engine::test {
namespace {

using CameraRenderTest = RenderFixture;

TEST_F(CameraRenderTest, ViewFollowsTheCameraPositionAndSize) {
  Sprite({5, 2}, {1, 1}, Color(1, 0, 0));
  camera->transform().SetPosition({5, 2, -10});
  EXPECT_TRUE(Near(Shot().At(kWidth / 2, kHeight / 2), kRed));

  // Half the size: twice the pixels per unit, so the sprite spans 20 pixels.
  camera->orthographicSize = 2.5f;
  const Image zoomed = Shot();
  // One world unit is now 20 pixels, so the 1-unit sprite reaches 10 pixels either side of the
  // middle: 9 is inside it and 11 outside.
  EXPECT_TRUE(Near(zoomed.At(kWidth / 2 + 9, kHeight / 2), kRed));
  EXPECT_TRUE(Near(zoomed.At(kWidth / 2 + 11, kHeight / 2), kNavy));
}

TEST_F(CameraRenderTest, AWiderTargetShowsMoreWorldAcross) {
  // 400x100 at orthographicSize 5 spans x in [-20, 20]: x = 15 is on screen.
  Sprite({15, 0}, {2, 2}, Color(1, 0, 0));
  // 100 pixels for 10 units is 10 per unit, so x = 15 lands at 200 + 150 = 350.
  EXPECT_TRUE(Near(Shot(400, 100).At(350, 50), kRed));
  EXPECT_TRUE(Near(At(Shot(400, 100), {-15, 0}), kNavy));
}

TEST_F(CameraRenderTest, AnyTargetSizeShowsHalfTheOrthographicSizeAboveTheMiddle) {
  // A window resized to any shape keeps 2 * orthographicSize world units from
  // top to bottom; its width follows the aspect. The sprite is 2 units tall.
  Sprite({0, 0}, {2, 2}, Color(1, 0, 0));
  struct Size {
    int width, height;
  };
  for (const Size& size : {Size{200, 100}, Size{100, 200}, Size{640, 360}, Size{333, 700}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const Image shot = Shot(size.width, size.height);
    // The full height shows 10 units. At 640x360 that is 36 pixels per unit, so the sprite should
    // measure 72 pixels both ways.
    const float pixelsPerUnit = size.height / 10.0f;
    int tall = 0, wide = 0;
    for (int y = 0; y < shot.height; ++y) tall += Near(shot.At(size.width / 2, y), kRed, 8) ? 1 : 0;
    for (int x = 0; x < shot.width; ++x) wide += Near(shot.At(x, size.height / 2), kRed, 8) ? 1 : 0;
    EXPECT_NEAR(tall, 2 * pixelsPerUnit, 1.5);
    EXPECT_NEAR(wide, 2 * pixelsPerUnit, 1.5);  // square pixels: no stretch
  }
}

TEST_F(CameraRenderTest, TheFirstEnabledCameraOfTheActiveSceneRenders) {
  // Each wrong choice has its own colour: white for the camera on an inactive object, red for the
  // later one, yellow for the persistent scene's.
  camera->SetEnabled(false);
  GameObject& off = scene.CreateGameObject("Off");
  off.AddComponent<Camera>().backgroundColor = Color(1, 1, 1);
  off.SetActive(false);
  scene.CreateGameObject("Second").AddComponent<Camera>().backgroundColor = Color(0, 1, 0);
  scene.CreateGameObject("Third").AddComponent<Camera>().backgroundColor = Color(1, 0, 0);
  engine.scenes().persistentScene().CreateGameObject("Kept").AddComponent<Camera>().backgroundColor =
      Color(1, 1, 0);
  EXPECT_TRUE(Near(Shot().At(0, 0), kGreen));
}

TEST_F(CameraRenderTest, ACameraKeptAcrossLoadsRendersWhenTheSceneHasNone) {
  camera->gameObject().SetActive(false);
  engine.scenes().persistentScene().CreateGameObject("Kept").AddComponent<Camera>().backgroundColor = Color(1, 0, 0);
  EXPECT_TRUE(Near(Shot().At(0, 0), kRed));
}

// The answer is kept between calls: each change must still reach it at once.
TEST_F(CameraRenderTest, TheMainCameraFollowsEveryChangeAtOnce) {
  Camera& second = scene.CreateGameObject("Second").AddComponent<Camera>();
  Camera& third = scene.CreateGameObject("Third").AddComponent<Camera>();
  Camera& kept = engine.scenes().persistentScene().CreateGameObject("Kept").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(engine), camera);
  Destroy(camera->gameObject());  // marked only: freed at the frame's end
  // The destroyed camera is still in memory here, so the choice has to pass over objects that are
  // marked.
  EXPECT_EQ(Camera::Main(engine), &second);
  second.SetEnabled(false);
  EXPECT_EQ(Camera::Main(engine), &third);
  second.SetEnabled(true);
  // Second comes before Third again once enabled: their order in the scene decides, not which was
  // switched on last.
  EXPECT_EQ(Camera::Main(engine), &second);
  second.gameObject().SetActive(false);
  third.gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(engine), &kept);
  Camera& made = scene.CreateGameObject("Made").AddComponent<Camera>();
  // The answer was the persistent camera until now, so adding a camera to the active scene has to
  // replace a kept answer too.
  EXPECT_EQ(Camera::Main(engine), &made);
  engine.Step();
  // The step frees the camera destroyed above, and the answer must come through that unchanged.
  EXPECT_EQ(Camera::Main(engine), &made);
  kept.SetEnabled(false);
  made.SetEnabled(false);
  EXPECT_EQ(Camera::Main(engine), nullptr);
  kept.SetEnabled(true);
  EXPECT_EQ(Camera::Main(engine), &kept);
}

TEST_F(CameraRenderTest, ViewportMapsWorldToPixelsAndBack) {
  const Viewport view = camera->ViewportFor(kWidth, kHeight);
  EXPECT_FLOAT_EQ(view.pixelsPerUnit(), 10.0f);
  EXPECT_FLOAT_EQ(view.halfWidth(), 10.0f);
  // The view reaches 10 units left and 5 up, so this world point is the top-left corner. Pixel y
  // runs down while world y runs up.
  const Vec2 corner = view.WorldToPixel({-10, 5});
  EXPECT_FLOAT_EQ(corner.x, 0.0f);
  EXPECT_FLOAT_EQ(corner.y, 0.0f);
  const Vec2 back = view.PixelToWorld(view.WorldToPixel({3.5f, -1.25f}));
  EXPECT_FLOAT_EQ(back.x, 3.5f);
  EXPECT_FLOAT_EQ(back.y, -1.25f);
}

TEST_F(CameraRenderTest, BadTargetSizeIsAnErrorNotACrash) {
  std::string error;
  EXPECT_FALSE(Screenshot(engine, 0, 100, error).has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine::test
