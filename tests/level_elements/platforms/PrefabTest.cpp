#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level_elements/platforms/PrefabLevel.h"
#include "level_elements/platforms/StandUpMovePlatform.h"
#include "level_elements/platforms/TriggerPlatform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"

namespace {

using namespace platforms_test;
using elements_test::Ball;
using elements_test::Vec2;
using elements_test::Vec3;

TEST_F(PrefabLevel, AStandUpPlatformFromItsPrefabCarriesABallAlongTheWaypointsTheLevelSet) {
  Place(R"([{"prefab": "StandUpPlatform", "name": "lift", "position": [0, 0],
             "set": {"Points/P1:GameObject": {"position": [0, 3]}}}])");
  engine::Transform& surface = Find("lift/Platform");
  auto* line = Find("lift/Track").gameObject().GetComponent<engine::LineRenderer>();
  ASSERT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), (Vec3{0, 3, 0}));

  Ball red = MakeBall("Red", {0.0f, 1.1f});
  Frames(20);
  // Being a child of the surface is what counts as standing on it.
  ASSERT_EQ(red.object().transform().parent(), &surface);
  // A lift is where a rider bounced off when the surface was driven as a kinematic body.
  bool leftIt = false;
  ASSERT_GT(StepUntil(
                [&] {
                  // Once set, this stays set, so a short hop is caught even if the ball lands
                  // again before the top.
                  leftIt = leftIt || red.object().transform().parent() != &surface;
                  return surface.position().y >= 3.0f;
                },
                200),
            0)
      << "3 units at 2 per second";
  EXPECT_FALSE(leftIt) << "rode all the way without bouncing off";
  EXPECT_NEAR(red.position().y, 3.75f, 0.05f);
}

// Sees the surface's body and transform in Update: after the frame's physics
// step, before the tweens move the transform on.
class SurfaceProbe : public engine::Component {
  TR_COMPONENT(SurfaceProbe)

 public:
  engine::Transform* surface = nullptr;
  Vec2 target{};
  float worstLag = 0.0f;  // body against transform, in world units
  int arrivedAt = -1;     // the frame the body first stood on the target

 protected:
  void Update() override {
    const Vec2 body = surface->gameObject().GetComponent<engine::Collider2D>()->bounds().center;
    worstLag = std::max(worstLag, (body - surface->position().xy()).Length());
    if (arrivedAt < 0 && (body - target).Length() < 1e-3f)
      arrivedAt = static_cast<int>(engine().time().frameCount());
  }
};

// Each kind of moving surface, from its prefab, runs 3 units at 2 per second: its
// body stands where its transform is after every step (as the teleported static
// surfaces did) and reaches the end 90 frames after the run starts.
struct MovingSurface {
  const char* name;
  const char* prefab;
  bool kinematic;  // a kinematic body driven by velocity, or a static collider moved with its transform
};

class MovingSurfaces : public PrefabLevel, public ::testing::WithParamInterface<MovingSurface> {};

TEST_P(MovingSurfaces, TheBodyArrivesWhereAndWhenTheTransformDoes) {
  const MovingSurface& c = GetParam();
  Place((std::string(R"([{"prefab": ")") + c.prefab + R"(", "name": "mover", "position": [0, 0],
             "set": {"Points/P1:GameObject": {"position": [0, 3]}}}])")
            .c_str());
  engine::Transform& surface = Find("mover/Platform");
  const engine::Rigidbody2D* body = surface.gameObject().GetComponent<engine::Collider2D>()->attachedRigidbody();
  EXPECT_EQ(body != nullptr && body->bodyType() == engine::RigidbodyType2D::Kinematic, c.kinematic);
  auto& probe = surface.gameObject().AddComponent<SurfaceProbe>();
  probe.surface = &surface;
  probe.target = {0.0f, 3.0f};
  int started = 0;
  if (std::string(c.prefab) == "StandUpPlatform") {
    MakeBall("Red", {0.0f, 1.1f});
    ASSERT_GT(StepUntil([&] { return surface.position().y > 0.0f; }, 60), 0) << "the ball starts it";
    started = frame() - 1;
  } else if (std::string(c.prefab) == "TriggerPlatform") {
    Frames(2);
    Find("mover").gameObject().GetComponent<TriggerPlatform>()->SwitchOn({});
    started = frame();
  }
  ASSERT_GT(StepUntil([&] { return probe.arrivedAt > 0; }, 200), 0);
  EXPECT_NEAR(probe.arrivedAt - started, 90, 2) << "3 units at 2 per second";
  EXPECT_LT(probe.worstLag, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MovingSurfaces,
                         ::testing::Values(MovingSurface{"Shuttling", "AutoPlatform", true},
                                           MovingSurface{"StandUp", "StandUpPlatform", true},
                                           MovingSurface{"Switched", "TriggerPlatform", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefabLevel, TheSpinWheelsPlatformsSitAtItsRangeOnChainsThatFollowThemRound) {
  Place(R"([{"prefab": "SpinWheel", "name": "wheel", "position": [0, 6]}])");
  engine::Transform& right = Find("wheel/Right");
  const engine::Rigidbody2D* body = right.gameObject().GetComponent<engine::Collider2D>()->attachedRigidbody();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
  auto& probe = right.gameObject().AddComponent<SurfaceProbe>();
  probe.surface = &right;
  Frames(60);
  EXPECT_LT(probe.worstLag, 1e-4f) << "the body goes round with its transform";
  EXPECT_NEAR((right.position() - Vec3{0, 6, 0}).Length(), 2.5f, 1e-3f);
  EXPECT_GT(right.position().y, 6.1f) << "turning";
  EXPECT_NEAR(right.rotation(), 0.0f, 1.0f) << "upright";
  auto* chain = Find("wheel/Spoke Right").gameObject().GetComponent<engine::LineRenderer>();
  EXPECT_EQ(chain->GetPosition(0), (Vec3{0, 6, 0}));
  EXPECT_EQ(chain->GetPosition(1), right.position());
}

}  // namespace
