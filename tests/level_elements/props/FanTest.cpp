/*
 * Runs two kinds of fan, one with a sliding shutter and one with a flipping rotor, through opening
 * and closing, and checks when the air, the stream object, the outline and the moving part change.
 * Shutter() and Rotor() call Parts() for the shared pieces, wire the fan's fields and end the
 * construction it began. The air is read in two ways: AirOn() looks at the trigger collider, while
 * Pushes() steps the game and looks at the crate's speed. Delays are counted in frames, 60 to the
 * second.
 */
#include <gtest/gtest.h>

#include <functional>

#include "level_elements/ElementFixture.h"
#include "level_elements/props/BigFan.h"
#include "level_elements/props/BigFanFactory.h"
#include "platform/physics/AreaEffector2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace elements_test;

constexpr Vec2 kFanAt{0.0f, 10.0f};

// A fan's air column (a trigger with an upward area force) around a floating
// crate, so the air shows as the crate's upward speed.
struct FanFixture : ElementFixture {
  engine::GameObject* air = nullptr;
  engine::GameObject* effect = nullptr;
  engine::SpriteRenderer* line = nullptr;
  engine::Rigidbody2D* crate = nullptr;

  void SetUp() override {
    ElementFixture::SetUp();
    engine::GameObject& c = scene().CreateGameObject("Crate");
    c.layer = 5;
    c.transform().SetPosition(kFanAt);
    crate = &c.AddComponent<engine::Rigidbody2D>();
    // Without gravity the crate's speed stays at zero unless the air pushes it, which is what
    // Pushes() relies on.
    crate->SetGravityScale(0.0f);
    c.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
  }
  // The fan's parts; the fan component goes on `air` and is awake once `done` returns.
  void Parts() {
    // The construction is still open on return so that the caller can add and wire the fan; the
    // caller must end it.
    scene().BeginConstruction();
    air = &Box("Air", kFanAt, {3.0f, 3.0f}, 2);
    air->GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    air->AddComponent<engine::AreaEffector2D>().SetForceMagnitude(20.0f);
    effect = &Child(*air, "Stream");
    line = &Child(*air, "Outline").AddComponent<engine::SpriteRenderer>();
  }
  BigFan& Shutter(bool closed) {
    Parts();
    auto& fan = air->AddComponent<BigFan>();
    fan.close = closed;
    fan.effect = effect;
    fan.line = line;
    // Starts at y 2, neither openY nor closeY, so a reading of 3 or 1 shows that the fan moved the
    // shutter.
    fan.cover = &Child(*air, "Shutter", {0.0f, 2.0f, 0.0f}).transform();
    fan.collider = air->GetComponent<engine::BoxCollider2D>();
    fan.openY = 3.0f;
    fan.closeY = 1.0f;
    scene().EndConstruction();
    return fan;
  }
  BigFanFactory& Rotor(bool closed) {
    Parts();
    auto& fan = air->AddComponent<BigFanFactory>();
    fan.close = closed;
    fan.effect = effect;
    fan.line = line;
    fan.spin = &Child(*air, "Rotor").transform();
    fan.collider = air->GetComponent<engine::BoxCollider2D>();
    scene().EndConstruction();
    return fan;
  }
  bool AirOn() const { return air->GetComponent<engine::BoxCollider2D>()->enabled(); }
  // The crate's upward speed grows over the next frames only while the air pushes.
  bool Pushes() {
    // Undoes earlier pushes, so the answer depends on the next two frames alone. Those frames also
    // count towards a delay the fan is running.
    crate->transform().SetPosition(kFanAt);
    crate->SetVelocity({});
    crate->WakeUp();  // a ball in the air is never asleep
    Frames(2);
    return crate->velocity().y > 0.1f;
  }
  // Frames until the air switches to `on` (at most limit); -1 if it never does.
  int FramesUntilAir(bool on, int limit = 200) {
    return StepUntil([&] { return AirOn() == on; }, limit);
  }
};

TEST_F(FanFixture, AShutterFanThatStartsClosedIsShutAtOnce) {
  BigFan& fan = Shutter(true);
  Frames(1);
  EXPECT_FALSE(AirOn());
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_EQ(line->alpha(), 0.0f);
  EXPECT_EQ(fan.cover->localPosition().y, 1.0f);
  EXPECT_FALSE(Pushes());
}

TEST_F(FanFixture, OpeningAShutterFanStartsTheAir1Point5SecondsLater) {
  BigFan& fan = Shutter(true);
  Frames(1);
  fan.Open();
  Frames(31);
  EXPECT_EQ(fan.cover->localPosition().y, 3.0f) << "shutter open after 0.5 s";
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_FALSE(AirOn());
  // 31 frames have passed since Open(), so about 59 more make 1.5 s. If the air never starts, 31 -
  // 1 = 30 misses 90 and the test fails.
  const int frames = 31 + FramesUntilAir(true);
  EXPECT_NEAR(frames, 90, 2);
  EXPECT_EQ(line->alpha(), 1.0f);
  EXPECT_TRUE(Pushes());
}

TEST_F(FanFixture, ClosingAShutterFanKeepsTheAirOnFor1Point5Seconds) {
  BigFan& fan = Shutter(false);
  Frames(1);
  ASSERT_TRUE(Pushes());
  fan.Close();
  Frames(60);
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_TRUE(Pushes()) << "still blowing while the outline fades";
  EXPECT_NEAR(61 + FramesUntilAir(false), 90, 2);
  EXPECT_FALSE(Pushes());
}

TEST_F(FanFixture, ARotorFanThatStartsClosedStopsItsAirWhenTheOutlineHasFaded) {
  Rotor(true);
  // The rotor fan's air goes off after about a second, where a shutter fan that starts closed is
  // already off after one frame.
  EXPECT_NEAR(FramesUntilAir(false), 60, 2);
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_FALSE(Pushes());
}

TEST_F(FanFixture, ARotorFanRunsFlippingItsRotorAndStopsItWhereItIsWhenClosed) {
  BigFanFactory& fan = Rotor(false);
  Frames(4);
  EXPECT_LT(fan.spin->localScale().x, 1.0f) << "flipping";
  EXPECT_TRUE(engine.tweens().IsTweening(*fan.spin));
  fan.Close();
  // Read before another frame passes, so the comparison five frames later shows that the flip does
  // not run on after Close().
  const float held = fan.spin->localScale().x;
  Frames(5);
  EXPECT_EQ(fan.spin->localScale().x, held);
  fan.Open();
  Frames(1);
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_TRUE(engine.tweens().IsTweening(*fan.spin));
}

}  // namespace
