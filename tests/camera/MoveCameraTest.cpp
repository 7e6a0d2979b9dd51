/*
 * Checks MoveCamera, which lets the player look around the level: a press zooms out and takes the
 * camera from the rig, drag input moves it, and a release zooms and glides back to the rig's
 * target. The tests drive it through OnPointerDown, OnDrag and OnPointerUp, stepping frames in
 * between. Hooks write to a log that records both their order and the state they see. The last
 * test leaves out the fixture to run the component without a camera or rig.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "camera/CameraFixture.h"
#include "camera/MoveCamera.h"

namespace camera_test {
namespace {

// No test sets a zoom size on the component, so this has to match the size it zooms to by default.
constexpr float kZoom = 12.0f;
constexpr float kLookHalfWidth = kZoom * kAspect;  // 21.33 at the look-around size
constexpr int kZoomFrames = 30;                // 0.5 s
constexpr int kReturnFrames = 45;              // 0.75 s

struct MoveCameraTest : CameraFixture {
  MoveCamera& look = Place<MoveCamera>("look");
  std::vector<std::string> calls;

  MoveCameraTest() {
    ball.transform().SetPosition({0.0f, -2.0f, 0.0f});  // with the rig's offset the rig rests at the origin
    look.canvas = canvas;
    Frames(1);  // scene start: the level wires its own hooks, which these replace
    // Tells whether the drag flag is already set when the hook runs. The tests expect plain
    // "start", so the hook comes before the flag.
    look.onStartMove = [this] { calls.push_back(look.isDragging() ? "start while dragging" : "start"); };
    look.onEndMove = [this] {
      // The end hook must see the finished hand-back: rig following again and drag flag cleared.
      // Any other order logs "end early".
      calls.push_back(rig.updateMode == engine::CameraUpdateMode::PhysicsStep && !look.isDragging()
                          ? "end after hand-back"
                          : "end early");
    };
  }

  // How far the camera moves in x over the next frame.
  float StepX() {
    const float before = cameraPosition().x;
    Frames(1);
    return cameraPosition().x - before;
  }
};

// Drag input held for a number of frames, after the zoom-out has settled.
struct DragCase {
  const char* name;
  Vec2 input;
  int frames;
  engine::NumericBoundaries limits;
  Vec2 expected;
};

TEST_F(MoveCameraTest, DragMovesTheCameraPerFrameInsideTheLimits) {
  // Full input moves the camera 10 units a frame, so 10 frames give 100 and half input for 4
  // frames gives -20. Limits apply to the view's edges at the zoomed-out size: top 20 allows a
  // centre up to 20 - 12 = 8, and bottom -5 lifts it to 7. When the view does not fit, right beats
  // left (30 - 21.33 = 8.67) and bottom beats top (0 + 12 = 12, not 10 - 12 = -2).
  const DragCase cases[] = {
      {"free, right", {1.0f, 0.0f}, 10, Limits(kNone, kNone, kNone, kNone), {100.0f, 0.0f}},
      {"free, half down", {0.0f, -0.5f}, 4, Limits(kNone, kNone, kNone, kNone), {0.0f, -20.0f}},
      {"left limit at 0", {-1.0f, 0.0f}, 5, Limits(0.0f, kNone, kNone, kNone), {kLookHalfWidth, 0.0f}},
      {"right limit", {1.0f, 0.0f}, 10, Limits(kNone, 60.0f, kNone, kNone), {60.0f - kLookHalfWidth, 0.0f}},
      {"top limit", {0.0f, 1.0f}, 10, Limits(kNone, kNone, 20.0f, kNone), {0.0f, 8.0f}},
      {"bottom limit", {0.0f, -1.0f}, 3, Limits(kNone, kNone, kNone, -5.0f), {0.0f, 7.0f}},
      {"too narrow: right wins", {-1.0f, 0.0f}, 2, Limits(0.0f, 30.0f, kNone, kNone), {30.0f - kLookHalfWidth, 0.0f}},
      {"too low: bottom wins", {0.0f, 1.0f}, 2, Limits(kNone, kNone, 10.0f, 0.0f), {0.0f, kZoom}},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    look.boundaries = c.limits;
    look.OnPointerDown();
    // The expected positions use the full zoom size, so the zoom has to finish before the drag
    // starts.
    Frames(kZoomFrames + 1);
    // One call is enough: the input stays in force on every following frame until another OnDrag
    // replaces it.
    look.OnDrag(c.input);
    Frames(c.frames);
    EXPECT_NEAR(cameraPosition().x, c.expected.x, 1e-3f);
    EXPECT_NEAR(cameraPosition().y, c.expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(cameraPosition().z, -10.0f);
    look.OnDrag({});
    look.OnPointerUp();
    // Lets the zoom and glide back finish, so that the next case does not start in the middle of
    // them.
    Frames(kReturnFrames + 1);
  }
}

TEST_F(MoveCameraTest, PressZoomsOutLinearlyAndTakesTheCameraFromTheRig) {
  look.OnPointerDown();
  EXPECT_EQ(calls, std::vector<std::string>{"start"});
  EXPECT_TRUE(look.isDragging());
  EXPECT_EQ(rig.updateMode, engine::CameraUpdateMode::Manual);
  Frames(kZoomFrames / 2);
  // Halfway is (5 + 12) / 2 = 8.5. The zoom changes by about 0.23 a frame, so the tolerance is
  // little more than one frame.
  EXPECT_NEAR(camera.orthographicSize, (kStartSize + kZoom) / 2, 0.3f) << "linear, not eased";
  Frames(kZoomFrames / 2 + 1);
  EXPECT_FLOAT_EQ(camera.orthographicSize, kZoom);
}

TEST_F(MoveCameraTest, ReleaseZoomsBackToTheSceneStartSizeAndGlidesToTheRigTarget) {
  // The component took its base size in the fixture's first frame, so the release must return to 5
  // and not to this 7.
  camera.orthographicSize = 7.0f;  // changed after the scene started
  look.OnPointerDown();
  look.OnDrag({1.0f, 1.0f});
  Frames(20);
  look.OnDrag({});
  ball.transform().SetPosition({10.0f, 1.0f, 0.0f});
  look.OnPointerUp();
  // No frame has passed since the release: the hand-back and the end hook happen inside
  // OnPointerUp, while the glide is still to come.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "end after hand-back"}));
  EXPECT_FALSE(look.isDragging());
  Frames(5);
  const float early = StepX();
  // The two samples are frames 6 and 37 of a 45-frame glide, so both fall inside it.
  Frames(30);
  EXPECT_NEAR(StepX(), early, 1e-3f) << "a linear glide moves as far in every frame";
  Frames(kReturnFrames);
  EXPECT_FLOAT_EQ(camera.orthographicSize, kStartSize);
  EXPECT_NEAR(cameraPosition().x, 10.0f, 1e-3f);
  EXPECT_NEAR(cameraPosition().y, 3.0f, 1e-3f) << "the ball plus the rig's offset";
  EXPECT_FLOAT_EQ(cameraPosition().z, -10.0f);
}

TEST_F(MoveCameraTest, ATapWithoutDragStillZoomsOutAndBackAndReturnsToTheTarget) {
  ball.transform().SetPosition({6.0f, 0.0f, 0.0f});
  look.OnPointerDown();
  // Releases the press after 6 of the 30 zoom frames, so the zoom back has to take over from a
  // zoom-out still under way.
  Frames(6);
  const float zoomedTo = camera.orthographicSize;
  look.OnPointerUp();
  Frames(kReturnFrames + 1);
  EXPECT_GT(zoomedTo, kStartSize);
  EXPECT_FLOAT_EQ(camera.orthographicSize, kStartSize);
  EXPECT_NEAR(cameraPosition().x, 6.0f, 1e-3f);
  EXPECT_NEAR(cameraPosition().y, 2.0f, 1e-3f);
}

TEST_F(MoveCameraTest, TheGlideBackStaysInsideTheLimitsWhenTheTargetIsBeyondThem) {
  look.boundaries = Limits(kNone, 40.0f, kNone, kNone);
  ball.transform().SetPosition({100.0f, -2.0f, 0.0f});
  look.OnPointerDown();
  Frames(2);
  look.OnPointerUp();
  float furthest = 0.0f;
  for (int f = 0; f < kReturnFrames; ++f) {  // the glide; then the rig, with limits of its own, follows
    Frames(1);
    // Measured with the current size, because the view shrinks during the glide: the furthest
    // allowed centre moves from 40 - 21.33 = 18.67 at full zoom to 40 - 8.89 = 31.11 at the start
    // size.
    furthest = std::max(furthest, cameraPosition().x + camera.orthographicSize * kAspect);
  }
  EXPECT_LE(furthest, 40.0f + 1e-3f) << "the view's right edge never passed the limit";
  EXPECT_NEAR(cameraPosition().x, 40.0f - kStartSize * kAspect, 1e-3f);
}

TEST_F(MoveCameraTest, AReleaseWithoutAPressStillHandsTheCameraBack) {
  // Puts the rig in the state a press would leave it in, without the press, so the hand-back must
  // not depend on an earlier OnPointerDown.
  rig.updateMode = engine::CameraUpdateMode::Manual;
  ball.transform().SetPosition({5.0f, -2.0f, 0.0f});
  look.OnPointerUp();
  EXPECT_EQ(calls, std::vector<std::string>{"end after hand-back"});
  Frames(kReturnFrames + 1);
  EXPECT_NEAR(cameraPosition().x, 5.0f, 1e-3f);
}

TEST(MoveCameraWithoutRig, OnlyTheHooksRun) {
  engine::Engine engine;
  auto& look = engine.scenes().activeScene().CreateGameObject("look").AddComponent<MoveCamera>();
  int hooks = 0;
  // These can be set before the first step because this scene has no level controller to replace
  // them at scene start.
  look.onStartMove = [&hooks] { ++hooks; };
  look.onEndMove = [&hooks] { ++hooks; };
  engine.Step();
  look.OnPointerDown();
  look.OnDrag({1.0f, 0.0f});
  engine.StepFrames(3);
  look.OnPointerUp();
  engine.StepFrames(3);
  EXPECT_EQ(hooks, 2);
}

}  // namespace
}  // namespace camera_test
