/*
 * Checks what hazards do to a ball that touches them: the push, the death, the checkpoint used for
 * the revival and, for water, the swimming flag and the splash. HazardFixture places two
 * checkpoints and builds hazards that share one trigger size and accept both colours. The
 * parameterised test runs the same contact sequence on a saw, a spike and deadly water through
 * their common DamageObject base. A final test leaves balls out and checks how WaterEffect sizes a
 * collider and a buoyancy surface.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "level_elements/ElementFixture.h"
#include "level_elements/hazards/Saw.h"
#include "level_elements/hazards/Spike.h"
#include "level_elements/hazards/Water.h"
#include "level_elements/hazards/WaterEffect.h"

namespace {

using namespace elements_test;

constexpr Vec2 kInside{0.0f, 5.0f};
constexpr Vec2 kOutside{-8.0f, 5.0f};

// Hazards in the air (4 x 4 triggers at (0, 5) and (8, 5)) and a ball whose own
// motion is off, so the knock-back and the swimming flag read as they are set.
struct HazardFixture : ElementFixture {
  engine::AudioClip splash = Clip("splash");
  CheckPoint* checkA = nullptr;
  CheckPoint* checkB = nullptr;

  void SetUp() override {
    ElementFixture::SetUp();
    // The checkpoints lie on opposite sides, so the x of a revived ball is enough to tell which
    // one was used.
    checkA = &MakeCheckPoint({-20.0f, -1.0f}, 1);
    checkB = &MakeCheckPoint({20.0f, -1.0f}, 1);
  }
  Ball Still(const char* tag) {
    Ball b = MakeBall(tag, kOutside);
    b.movement->SetEnabled(false);
    return b;
  }
  template <class T>
  T& Hazard(Vec2 at, CheckPoint& checkPoint, Vec2 force = {}) {
    T& h = Element<Tagged<T>>("Hazard", at, {4.0f, 4.0f}, std::vector<std::string>{"Red", "Blue"});
    h.checkPoint = &checkPoint;
    h.addForce = force;
    return h;
  }
  Water& Pool(Vec2 at, std::vector<std::string> deadly, engine::AudioSource** source) {
    Water& w = Hazard<Water>(at, *checkA);
    w.dieTag = std::move(deadly);
    // Sounding fills in *source, so the clip can only be set after this call.
    w.simpleAudio = &Sounding(w.gameObject(), source);
    (*source)->SetClip(&splash);
    return w;
  }
  // Swimming is read through IsJumping, inverted: a swimming ball reports that it is not jumping.
  // It therefore means something only while the ball's own motion is off, as Still leaves it.
  bool Swimming(const Ball& b) const { return !b.controller->IsJumping(); }
};

// Each contact hazard, as a level places it.
struct Kind {
  const char* name;
  std::function<DamageObject&(HazardFixture&, Vec2, CheckPoint&)> make;
};

class ContactHazards : public HazardFixture, public ::testing::WithParamInterface<Kind> {};

TEST_P(ContactHazards, AHitPushesKillsAndNamesTheRevivePointOnce) {
  Ball red = Still("Red");
  DamageObject& first = GetParam().make(*this, kInside, *checkA);
  first.addForce = {0.0f, 6.0f};
  GetParam().make(*this, {8.0f, 5.0f}, *checkB).addForce = {3.0f, 0.0f};
  Frames(1);

  PutBall(red, kInside);
  EXPECT_TRUE(red.health->IsDie());
  EXPECT_EQ(red.velocity(), Vec2(0.0f, 6.0f)) << "pushed before the hit killed it";

  // With the first push cleared, any velocity after the second contact must come from the second
  // hazard's (3, 0).
  red.body->SetVelocity({});
  PutBall(red, {8.0f, 5.0f});
  EXPECT_EQ(red.velocity(), Vec2(0.0f, 0.0f)) << "a dead ball is not pushed again";
  red.controller->Revive({});
  Frames(1);
  EXPECT_EQ(red.position().x, checkA->transform().position().x) << "the second hazard did not rename the checkpoint";
}

INSTANTIATE_TEST_SUITE_P(
    Hazard, ContactHazards,
    ::testing::Values(
        Kind{"Saw", [](HazardFixture& f, Vec2 at, CheckPoint& c) -> DamageObject& { return f.Hazard<Saw>(at, c); }},
        Kind{"Spike", [](HazardFixture& f, Vec2 at, CheckPoint& c) -> DamageObject& { return f.Hazard<Spike>(at, c); }},
        Kind{"DeadlyWater",
             [](HazardFixture& f, Vec2 at, CheckPoint& c) -> DamageObject& {
               // Water kills only the tags in dieTag, so Red has to be listed for this kind to
               // pass the same test as the saw and the spike.
               Water& w = f.Hazard<Water>(at, c);
               w.dieTag = {"Red"};
               return w;
             }}),
    [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

TEST_F(HazardFixture, WaterDrownsTheListedColourAndFloatsTheOther) {
  engine::AudioSource* source = nullptr;
  Pool(kInside, {"Red"}, &source);
  Ball red = Still("Red");
  Ball blue = Still("Blue");
  Frames(1);

  PutBall(blue, kInside);
  EXPECT_EQ(Playing(*source), &splash);
  EXPECT_TRUE(Swimming(blue));
  EXPECT_FALSE(blue.health->IsDie());
  PutBall(blue, kOutside);
  EXPECT_FALSE(Swimming(blue)) << "leaving the water ends the swim";

  // The clip from the blue ball's entry may still be playing. Stopping it means the next check can
  // pass only if the red ball starts the splash again.
  source->Stop();
  PutBall(red, kInside);
  EXPECT_EQ(Playing(*source), &splash) << "the splash plays for the deadly colour too";
  EXPECT_TRUE(Swimming(red));
  EXPECT_TRUE(red.health->IsDie());
}

// The water's collider and buoyancy surface follow its sprite's size each frame.
TEST_F(HazardFixture, WaterFitsItsColliderAndSurfaceToTheSprite) {
  engine::GameObject& go = scene().CreateGameObject("Water");
  auto& sprite = go.AddComponent<engine::SpriteRenderer>();
  sprite.drawMode = engine::SpriteDrawMode::Sliced;
  auto& box = go.AddComponent<engine::BoxCollider2D>();
  box.SetTrigger(true);
  auto& buoyancy = go.AddComponent<engine::BuoyancyEffector2D>();
  auto& fit = go.AddComponent<WaterEffect>();
  fit.renderer = &sprite;
  fit.collider2D = &box;
  fit.effect = &buoyancy;
  fit.deltaCollider = {0.4f, 0.6f};

  struct Case {
    Vec2 sprite;
    Vec2 collider;
    float surface;
  };
  // The collider is the sprite less deltaCollider, as in 10 - 0.4 = 9.6 and 6 - 0.6 = 5.4, and its
  // offset is minus half that delta whatever the size. Both expected surfaces lie 2.6 below half
  // the sprite's height: 3 - 2.6 = 0.4 and 5 - 2.6 = 2.4.
  for (const Case& c : {Case{{10.0f, 6.0f}, {9.6f, 5.4f}, 0.4f}, Case{{4.0f, 10.0f}, {3.6f, 9.4f}, 2.4f}}) {
    sprite.size = c.sprite;
    Frames(1);
    EXPECT_NEAR(box.size().x, c.collider.x, 1e-5f);
    EXPECT_NEAR(box.size().y, c.collider.y, 1e-5f);
    EXPECT_EQ(box.offset(), Vec2(-0.2f, -0.3f));
    EXPECT_NEAR(buoyancy.surfaceLevel(), c.surface, 1e-5f);
  }
}

}  // namespace
