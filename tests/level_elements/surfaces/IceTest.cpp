/*
 * Checks that a sheet of ice shapes its collider from its sprite and switches between solid and
 * passable while it fades. Melting makes the collider a trigger at once and then fades the sprite
 * out; freezing fades it in first and makes the collider solid at the end. The tests drop balls to
 * see the effect, and read the sprite's alpha and the trigger flag to place it within the fade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_elements/surfaces/Ice.h"
#include "level_elements/surfaces/SurfaceFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace surfaces_test;

constexpr int kIceFadeFrames = 30;

// A frozen sheet 4 x 0.5 at y 1, drawn sliced, with the floor below it.
struct IceFixture : SurfaceFixture {
  Ice* ice = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  engine::BoxCollider2D* box = nullptr;

  void SetUp() override {
    SurfaceFixture::SetUp();
    engine::GameObject& go = Box("Ice", {0.0f, 1.0f}, {1.0f, 1.0f});
    box = go.GetComponent<engine::BoxCollider2D>();
    // The 1 x 1 box and this offset differ from the sprite's 4 x 0.5 centred shape, so the size
    // test can tell that the ice has replaced both.
    box->SetOffset({0.3f, 0.2f});
    sprite = &go.AddComponent<engine::SpriteRenderer>();
    sprite->drawMode = engine::SpriteDrawMode::Sliced;
    sprite->size = {4.0f, 0.5f};
    ice = &go.AddComponent<Ice>();
    ice->iceRenderer = sprite;
    ice->collider2D = box;
    Frames(1);
  }
  float Alpha() const { return sprite->color.a; }
  bool Passable() const { return box->isTrigger(); }
};

TEST_F(IceFixture, TheColliderIsTheSpritesSizeCentredOnTheSheet) {
  EXPECT_EQ(box->size(), (Vec2{4.0f, 0.5f}));
  EXPECT_EQ(box->offset(), (Vec2{0.0f, 0.0f}));
  // Resizing the sprite after the first frame shows that the collider keeps following it and is
  // not sized just once.
  sprite->size = {6.0f, 1.0f};
  Frames(1);
  EXPECT_EQ(box->size(), (Vec2{6.0f, 1.0f}));
}

TEST_F(IceFixture, MeltingDropsABallStandingOnItAtOnceWhileTheIceFadesOut) {
  Ball red = MakeBall("Red", {0.0f, 2.0f});
  Frames(10);
  // Sheet centre 1, plus half its height 0.25, plus the ball's radius 0.5, gives 1.75.
  ASSERT_NEAR(Y(red), 1.75f, 0.05f);

  ice->DeActive();
  EXPECT_TRUE(Passable());
  ASSERT_GT(StepUntil([&] { return Y(red) < 0.5f; }, kIceFadeFrames / 2), 0) << "through while still fading";
  EXPECT_GT(Alpha(), 0.0f);
  Frames(kIceFadeFrames);
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_NEAR(Y(red), kFloor + 0.5f, 0.05f) << "down on the floor";
}

TEST_F(IceFixture, FreezingBlocksBallsOnlyOnceItHasFadedIn) {
  ice->DeActive();
  // One frame past the fade, so freezing starts from fully melted ice.
  Frames(kIceFadeFrames + 1);
  ice->OnActive();
  Ball red = MakeBall("Red", {-1.0f, 1.9f});
  red.controller->SetVelocity({0.0f, -10.0f});
  // Two frames short of the full fade: the ice is nearly opaque but must still let the ball
  // through. The 3 frames further down bring the total to 31, just past the end.
  Frames(kIceFadeFrames - 2);
  EXPECT_TRUE(Passable());
  EXPECT_GT(Alpha(), 0.5f) << "the default ease starts fast";
  EXPECT_LT(Alpha(), 1.0f);
  EXPECT_NEAR(Y(red), kFloor + 0.5f, 0.05f) << "fell through during the fade-in";

  Frames(3);
  EXPECT_FALSE(Passable());
  EXPECT_EQ(Alpha(), 1.0f);
  Ball blue = MakeBall("Blue", {1.0f, 2.0f});
  Frames(10);
  EXPECT_NEAR(Y(blue), 1.75f, 0.05f) << "stands on the frozen sheet";
}

struct SwitchCase {
  const char* name;
  std::vector<char> calls;  // 'f' freeze, 'm' melt, a few frames apart
  bool passable;
  float alpha;
};

class Switching : public IceFixture, public ::testing::WithParamInterface<SwitchCase> {};

// Calls come 5 frames apart, so a later one interrupts a fade of 30 that is still running. The
// last call gets 5 + 30 = 35 frames to finish, and the exact alpha shows that no earlier fade is
// still changing the colour.
TEST_P(Switching, TheLastSwitchingDecidesWhetherTheIceHolds) {
  for (char call : GetParam().calls) {
    if (call == 'f') ice->OnActive();
    if (call == 'm') ice->DeActive();
    Frames(5);
  }
  Frames(kIceFadeFrames);
  EXPECT_EQ(Passable(), GetParam().passable);
  EXPECT_EQ(Alpha(), GetParam().alpha);
}

INSTANTIATE_TEST_SUITE_P(Sequences, Switching,
                         ::testing::Values(SwitchCase{"Melt", {'m'}, true, 0.0f},
                                           SwitchCase{"MeltThenFreeze", {'m', 'f'}, false, 1.0f},
                                           SwitchCase{"FreezeThenMeltDuringItsFade", {'m', 'f', 'm'}, true, 0.0f},
                                           SwitchCase{"FreezeTwice", {'m', 'f', 'f'}, false, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
