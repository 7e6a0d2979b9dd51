/*
 * Runs skeleton views inside a real engine and checks what they show, play, report and draw. Make
 * loads the rig, sets the view's fields and initialises it; the tests then start animations, step
 * frames and read the view's state and skeleton, or build a RenderFrame and inspect its vertices.
 * Times are worked out from 1/60 s steps, so the expected numbers depend on both the frame counts
 * and the lengths of the rig's animations.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SkeletonFixture.h"
#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFrame.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace skeleton_test {
namespace {

using engine::SkeletonAnimation;
using engine::SkeletonGraphic;
using engine::TrackEntry;
using engine::Vec2;

// A real engine over this folder's data, stepping 1/60 s frames.
class SkeletonViews : public ::testing::Test {
 protected:
  // The engine member is declared last in the class but is still built before this body runs, so
  // its assets are ready to take the loader. Both registrations must come before the first view is
  // made or a skeleton is loaded.
  SkeletonViews() {
    engine::RegisterSkeletonComponents();
    engine::SkeletonLoader::RegisterLoader(engine.assets());
  }

  // The skeleton and skin are set before Initialize because that call puts them to use; changing
  // the skin later needs another Initialize. The returned reference is to a component held by an
  // object in the active scene.
  template <class View>
  View& Make(engine::Vec3 position = {}, const char* skin = "") {
    auto& go = engine.scenes().activeScene().CreateGameObject("view");
    go.transform().SetLocalPosition(position);
    auto& view = go.AddComponent<View>();
    view.skeletonData = engine.assets().Load<engine::SkeletonData>("skeletons/rig");
    view.initialSkinName = skin;
    view.Initialize();
    return view;
  }
  // Reads slot 0, so it relies on the rig listing the arm's slot first. Whatever is not pure red,
  // an empty slot included, counts as the default hand.
  static std::string HandOf(const engine::SkeletonRenderer& view) {
    const engine::Attachment* hand = view.skeleton()->slots()[0].attachment;
    return hand && hand->vertices.front().color == engine::Color(1, 0, 0, 1) ? "red hand" : "default hand";
  }

  engine::Engine engine{{1, {}, TestDataRoot()}};
};

// The ball's TrySkin: set the initial skin, re-initialise, subscribe anew.
TEST_F(SkeletonViews, ReinitialisingReplacesTheSkinAndDropsOldSubscribers) {
  auto& view = Make<SkeletonAnimation>({}, "red");
  EXPECT_EQ(HandOf(view), "red hand");
  int oldHeard = 0, newHeard = 0;
  view.AddCompleteListener([&](const TrackEntry&) { ++oldHeard; });
  // The handle is kept across the re-initialisation to show that it then reports itself invalid
  // and does not pass for an entry of the new state.
  TrackEntry old = view.SetAnimation(0, "half", true);
  engine::AnimationState* oldState = view.state();

  // This changes the initial skin by name; the new look is checked after Initialize has rebuilt
  // the view.
  ASSERT_TRUE(view.SetInitialSkin("default"));
  view.Initialize();
  EXPECT_NE(view.state(), oldState);
  EXPECT_FALSE(old.valid());
  EXPECT_EQ(view.state()->completeListenerCount(), 0u);
  EXPECT_EQ(HandOf(view), "default hand");

  view.AddCompleteListener([&](const TrackEntry&) { ++newHeard; });
  view.SetAnimation(0, "half", true);
  engine.StepFrames(60);
  EXPECT_EQ(oldHeard, 0);
  // Sixty frames are 1 s, and the looping half-second animation completes at 0.5 s and again at 1
  // s.
  EXPECT_EQ(newHeard, 2);
}

TEST_F(SkeletonViews, AnUnknownSkinNameLeavesTheViewAsItWas) {
  auto& view = Make<SkeletonAnimation>({}, "red");
  // Capture has to start before the refused call, since the message goes to stderr while that call
  // runs.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(view.SetInitialSkin("red_9"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find(R"(skeleton "rig": no skin "red_9")"), std::string::npos);
  // Initialising again shows that the refused name was not stored: the view comes back in red.
  view.Initialize();
  EXPECT_EQ(view.initialSkinName, "red");
  EXPECT_EQ(HandOf(view), "red hand");
}

// A report may re-dress the ball (a trial skin picked up as an idle ends).
TEST_F(SkeletonViews, AViewMayReinitialiseFromInsideItsOwnReport) {
  auto& view = Make<SkeletonAnimation>({}, "red");
  int redressed = 0;
  view.SetAnimation(0, "half", false);
  // Both tracks end on the same frame, so a second report is still due from the old state when the
  // first one replaces it.
  view.SetAnimation(1, "half", false);
  view.AddCompleteListener([&](const TrackEntry&) {
    ++redressed;
    view.SetInitialSkin("default");
    view.Initialize();
    view.SetAnimation(0, "one", false);
  });
  engine.StepFrames(45);
  EXPECT_EQ(redressed, 1);  // the old state stopped delivering once it was replaced
  EXPECT_EQ(view.state()->GetCurrent(0).animationName(), "one");
  // The first animation ends at frame 30 of 45. The new one starts from 0 inside that report and
  // gets the remaining 15 frames.
  EXPECT_NEAR(view.state()->GetCurrent(0).trackTime(), 15 * kFrame, 1e-4f);
}

TEST_F(SkeletonViews, WorldViewsFollowTheTimeScaleAndGraphicsMayIgnoreIt) {
  auto& world = Make<SkeletonAnimation>();
  auto& scaledUi = Make<SkeletonGraphic>();
  auto& pausedUi = Make<SkeletonGraphic>();
  // Just this graphic runs on unscaled time, so at time scale 0 it alone should reach 30 / 60 =
  // 0.5 s.
  pausedUi.unscaledTime = true;
  for (engine::SkeletonRenderer* view : {static_cast<engine::SkeletonRenderer*>(&world), static_cast<engine::SkeletonRenderer*>(&scaledUi),
                                         static_cast<engine::SkeletonRenderer*>(&pausedUi)})
    view->SetAnimation(0, "one", true);
  engine.time().SetTimeScale(0.0f);
  engine.StepFrames(30);
  EXPECT_EQ(world.state()->GetCurrent(0).trackTime(), 0.0f);
  EXPECT_EQ(scaledUi.state()->GetCurrent(0).trackTime(), 0.0f);
  EXPECT_NEAR(pausedUi.state()->GetCurrent(0).trackTime(), 0.5f, 1e-4f);
}

TEST_F(SkeletonViews, ViewsDrawThroughTheRendererInSortingOrderWithTheirMaterial) {
  engine.scenes().activeScene().CreateGameObject("camera").AddComponent<engine::Camera>();
  auto& back = Make<SkeletonAnimation>({5, 0, 0});
  // Opposite sides of the x axis let the sign of a vertex's x tell which view it came from.
  auto& front = Make<SkeletonAnimation>({-5, 0, 0});
  back.sortingOrder = 1;
  front.sortingOrder = 5;
  front.material = engine::Material::Grayscale;
  auto& ui = Make<SkeletonGraphic>({300, 200, 0});
  ui.skeletonHeight = 2.0f;  // 100 pixels per skeleton unit in its 200 px rect

  engine::RenderFrame frame;
  // No animation has been set, so the views are drawn in their setup pose and the positions below
  // follow from the rig alone.
  frame.Build(engine, 640, 480);
  const auto& world = frame.world;
  ASSERT_FALSE(world.empty());
  EXPECT_GT(world.vertices().front().position.x, 0.0f);  // the back view first, though made first anyway
  EXPECT_LT(world.vertices().back().position.x, 0.0f);
  EXPECT_EQ(world.commands().front().material, engine::Material::Normal);
  EXPECT_EQ(world.commands().back().material, engine::Material::Grayscale);

  // On screen: y down, the arm's hand (radius 0.1 at (1, 0)) right of the rect's
  // centre and the leg's foot (0.3 x 0.1 at (0, -1)) below it.
  float minX = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (const auto& v : frame.screen.vertices()) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    maxY = std::max(maxY, v.position.y);
  }
  // The rect's centre is at (300, 200). The hand reaches 1 + 0.1 units right, 300 + 110 = 410; the
  // foot's left edge is half of 0.3 units out, 300 - 15 = 285; its bottom is 1 + 0.05 units down,
  // 200 + 105 = 305.
  EXPECT_NEAR(maxX, 410.0f, 0.5f);  // curves are polygons: within half a pixel
  EXPECT_NEAR(minX, 285.0f, 0.5f);
  EXPECT_NEAR(maxY, 305.0f, 0.5f);

  // A view faded out draws nothing.
  back.SetAlpha(0.0f);
  front.SetAlpha(0.0f);
  // The same frame object is built again, so this also needs Build to drop what the last one left.
  // The graphic keeps its alpha, which is why just the world list is expected to be empty.
  frame.Build(engine, 640, 480);
  EXPECT_TRUE(frame.world.vertices().empty());
}

TEST_F(SkeletonViews, SceneFilesSetUpViewsWithTheirSkeletonSkinAndAnimation) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Views")) << engine.scenes().lastError();
  // Fetched after the load, so that it is the scene from the file and not the one active before.
  engine::Scene& scene = engine.scenes().activeScene();
  auto* ball = scene.Find("ball")->GetComponent<SkeletonAnimation>();
  auto* preview = scene.Find("preview")->GetComponent<SkeletonGraphic>();
  ASSERT_TRUE(ball && preview);
  ASSERT_TRUE(ball->valid());  // initialised as it woke
  EXPECT_EQ(HandOf(*ball), "red hand");
  EXPECT_EQ(ball->material, engine::Material::Grayscale);
  EXPECT_TRUE(preview->unscaledTime);
  engine.StepFrames(15);
  EXPECT_EQ(ball->state()->GetCurrent(0).animationName(), "armOnly");
  // Fifteen frames are 0.25 s, doubled by the view's time scale to 0.5 s.
  EXPECT_NEAR(ball->state()->GetCurrent(0).trackTime(), 0.5f, 1e-4f);  // timeScale 2
  EXPECT_NEAR(ball->skeleton()->bones()[1].rotation, -40.0f, 1e-4f);
}

// Posing is for pictures: a view nobody draws reports on the same frames and
// reads, on demand, the pose a drawn one draws.
TEST(SkeletonPosing, AViewNeverDrawnReportsOnTheSameFramesAndReadsTheDrawnPose) {
  // One engine with a single view, made twice so that the runs differ just in being drawn. The
  // listener captures this, so a Run must stay where it was built.
  struct Run {
    engine::Engine engine{{1, {}, TestDataRoot()}};
    SkeletonAnimation* view = nullptr;
    std::vector<std::string> heard;
    engine::RenderFrame frame;
    Run() {
      engine::RegisterSkeletonComponents();
      engine::SkeletonLoader::RegisterLoader(engine.assets());
      engine.scenes().activeScene().CreateGameObject("camera").AddComponent<engine::Camera>();
      view = &engine.scenes().activeScene().CreateGameObject("view").AddComponent<SkeletonAnimation>();
      view->skeletonData = engine.assets().Load<engine::SkeletonData>("skeletons/rig");
      view->Initialize();
      view->SetAnimation(0, "one", true);
      view->SetAnimation(1, "wave", false);
      view->AddCompleteListener([this](const TrackEntry& e) {
        // The frame number goes in with the name, so comparing the two lists also compares when
        // each report came.
        heard.push_back(std::to_string(engine.time().frameCount()) + " " + std::string(e.animationName()));
      });
    }
  };
  auto sameBones = [](const engine::Skeleton& a, const engine::Skeleton& b) {
    return std::equal(a.bones().begin(), a.bones().end(), b.bones().begin(), b.bones().end(), [](const auto& x, const auto& y) {
      // Compared exactly, with no tolerance: a pose worked out on demand must equal the drawn one
      // to the bit.
      return x.world.origin == y.world.origin && x.world.x == y.world.x && x.world.y == y.world.y;
    });
  };
  Run drawn, unseen;
  for (int frame = 1; frame <= 130; ++frame) {
    drawn.engine.Step();
    drawn.frame.Build(drawn.engine, 640, 480);
    unseen.engine.Step();
    // The unseen view's skeleton is read at these three frames alone. Reading it each frame would
    // ask for its pose each time and hide a pose that depends on having been kept up to date.
    // Frame 20 comes before "wave" hides the fist at 0.5 s, and frame 45 after it.
    if (frame != 20 && frame != 45 && frame != 130) continue;
    SCOPED_TRACE("frame " + std::to_string(frame));
    const engine::Skeleton& a = *drawn.view->skeleton();
    const engine::Skeleton& b = *unseen.view->skeleton();
    EXPECT_TRUE(sameBones(a, b));
    for (size_t slot = 0; slot < a.slots().size(); ++slot)  // "wave" hides the fist at 0.5 s
      EXPECT_EQ(a.slots()[slot].attachment != nullptr, b.slots()[slot].attachment != nullptr) << "slot " << slot;
  }
  EXPECT_EQ(unseen.heard, drawn.heard);
  EXPECT_EQ(drawn.heard.size(), 3u);  // "one" at 1 s and 2 s, "wave" once
}

}  // namespace
}  // namespace skeleton_test
