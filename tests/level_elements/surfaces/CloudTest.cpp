#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "level_elements/surfaces/Cloud.h"
#include "level_elements/surfaces/SurfaceFixture.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace {

using namespace surfaces_test;

constexpr float kExist = 1.0f;
constexpr float kRespawn = 2.0f;
constexpr int kReturnFrames = 36;  // the return animation lasts 0.6 s

int FramesOf(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

// The game's cloud, two units wide, at y 2 above the floor; it lasts a second
// after a landing and stays away two.
struct CloudFixture : SurfaceFixture {
  Cloud* cloud = nullptr;
  engine::SkeletonAnimation* view = nullptr;

  void SetUp() override {
    SurfaceFixture::SetUp();
    engine::SkeletonLoader::RegisterLoader(engine.assets());
    cloud = &Solid<Cloud>("Cloud", {0.0f, 2.0f}, {2.0f, 0.5f});
    view = &cloud->gameObject().AddComponent<engine::SkeletonAnimation>();
    view->skeletonData = engine.assets().Load<engine::SkeletonData>("skeletons/cloud");
    view->animationName = "idle";
    view->Initialize();
    cloud->collider2D = cloud->gameObject().GetComponent<engine::BoxCollider2D>();
    cloud->animation = view;
    cloud->existDuration = kExist;
    cloud->respawnDuration = kRespawn;
    cloud->destroyAnim = "vanish";
    cloud->respawnAnim = "return";
  }
  bool Present() const { return cloud->collider2D->enabled(); }
  std::string_view Playing() const { return view->state()->GetCurrent(0).animationName(); }
  // A ball dropped just above the cloud, run until it stands on it.
  Ball Land(const char* tag) {
    Ball ball = MakeBall(tag, {0.0f, 2.85f});
    EXPECT_GT(StepUntil([&] { return ball.controller->CollisionWithGround(); }, 20), 0) << tag << " landed";
    return ball;
  }
};

TEST_F(CloudFixture, ALandedOnCloudVanishesAfterItsDelayDropsTheBallAndComesBackAfterItsReturn) {
  ASSERT_NE(view->state(), nullptr);
  Ball red = Land("Red");
  Frames(FramesOf(kExist) - 3);
  EXPECT_TRUE(Present());
  EXPECT_GT(Y(red), 2.5f) << "still standing on it";

  ASSERT_GT(StepUntil([&] { return !Present(); }, 6), 0) << "gone after its delay";
  EXPECT_EQ(Playing(), "vanish");
  const int fell = StepUntil([&] { return Y(red) < -0.9f; }, 60);
  ASSERT_GT(fell, 0) << "fell through to the floor";

  Frames(FramesOf(kRespawn) - fell - 2);
  EXPECT_FALSE(Present());
  EXPECT_EQ(Playing(), "vanish");
  Frames(3);
  EXPECT_EQ(Playing(), "return");
  EXPECT_FALSE(Present()) << "back only once the return animation has played";
  EXPECT_NEAR(StepUntil([&] { return Present(); }, kReturnFrames + 5), kReturnFrames, 2);

  Ball blue = Land("Blue");
  EXPECT_GT(Y(blue), 2.5f) << "solid again";
}

TEST_F(CloudFixture, ACloudBumpedFromBelowNeverVanishes) {
  cloud->transform().SetPosition(Vec2{0.0f, 0.5f});  // low enough to reach with a jump
  Ball red = MakeBall("Red", {0.0f, -1.0f});
  Frames(5);
  red.controller->Jump();
  ASSERT_GT(StepUntil([&] { return red.velocity().y < 0.0f; }, 60), 0) << "the jump ends against the cloud";
  Frames(FramesOf(kExist + kRespawn) + 60);
  EXPECT_TRUE(Present());
  EXPECT_EQ(Playing(), "idle");
}

TEST_F(CloudFixture, ALandingDuringACycleStartsASecondOneThatPutsOffTheReturn) {
  cloud->respawnDuration = 0.5f;
  Ball red = Land("Red");
  int frame = 0;
  auto until = [&](const std::function<bool()>& done, int limit) {
    const int n = StepUntil(done, limit);
    EXPECT_GT(n, 0);
    return frame += n;
  };
  Frames(3);
  frame = 3;
  red.controller->SetVelocity({0.0f, 8.0f});  // a hop: off and back on within half a second
  until([&] { return !red.controller->CollisionWithGround(); }, 10);
  const int secondLanding = until([&] { return red.controller->CollisionWithGround(); }, 60);
  ASSERT_LT(secondLanding, FramesOf(kExist) - 5);

  EXPECT_NEAR(until([&] { return !Present(); }, 90), FramesOf(kExist), 3) << "the first landing's delay, not restarted";
  // The second cycle's vanish replaces the first one's return, so only its own return brings the cloud back.
  EXPECT_NEAR(until([&] { return Present(); }, 240), secondLanding + FramesOf(kExist + 0.5f) + kReturnFrames, 3);
}

}  // namespace
