/*
 * Checks the camera rig: the weighted mean of its targets, the smoothing towards it, the offsets
 * and boundaries, the update modes, and the reading of its fields from JSON. The fixture holds an
 * engine, a camera object and the rig on it. Tests that need exact positions either drive the rig
 * by hand in Manual mode, turn smoothing off so that one step arrives, or call CenterOnTargets.
 * Expected values follow from the view's half height, its aspect and the exponential of step over
 * smoothness.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/camera_rig/CameraFollow.h"
#include "platform/camera_rig/CameraRigComponents.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/JsonReader.h"
#include "platform/input/InputSystem.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"

namespace {

using namespace engine;

// A camera of size 5 at z -10 with a rig, on the default 16:9 screen.
class Rig : public ::testing::Test {
 protected:
  Rig() : camera_(scene().CreateGameObject("camera")) {
    camera_.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera_.AddComponent<Camera>().orthographicSize = 5.0f;
    rig_ = &camera_.AddComponent<CameraFollow>();
  }

  Scene& scene() { return engine_.scenes().activeScene(); }
  // Makes an object to follow. The scene owns it, so the returned reference is good until the
  // object is destroyed.
  Transform& Ball(const std::string& name, Vec2 at) {
    Transform& t = scene().CreateGameObject(name).transform();
    t.SetPosition(at);
    return t;
  }
  Vec2 CameraAt() const { return camera_.transform().position().xy(); }

  // Must stay the first member: the constructor creates the camera object through scene(), which
  // already needs the engine.
  Engine engine_;
  GameObject& camera_;
  CameraFollow* rig_;  // non-owning: the camera object owns it
};

// One target to add: where it is, its influence on each axis, and an offset added to its position.
struct Weighted {
  Vec2 position;
  float horizontal;
  float vertical;
  Vec2 offset;
};

struct TargetCase {
  const char* name;
  std::vector<Weighted> targets;
  Vec2 expected;
};

class TargetPosition : public Rig, public ::testing::WithParamInterface<TargetCase> {};

// Each axis has its own mean: sum of position times influence, divided by the sum of influences.
// ThreeToOne gives x = (0 * 3 + 8 * 1) / 4 = 2 and y = (0 * 1 + 8 * 3) / 4 = 6. A lone target at
// half influence is still reached in full, since 4 * 0.5 / 0.5 = 4.
TEST_P(TargetPosition, IsTheInfluenceWeightedMean) {
  // Away from the origin, so that an axis left at the camera's place differs from one that fell to
  // zero.
  camera_.transform().SetPosition({7.0f, -3.0f, -10.0f});
  int i = 0;
  for (const Weighted& w : GetParam().targets)
    rig_->AddTarget(Ball("t" + std::to_string(i++), w.position), w.horizontal, w.vertical, w.offset);
  const Vec2 got = rig_->CurrentTargetPosition();
  EXPECT_NEAR(got.x, GetParam().expected.x, 1e-5f);
  EXPECT_NEAR(got.y, GetParam().expected.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TargetPosition,
    ::testing::Values(TargetCase{"One", {{{4, 2}, 1, 1, {}}}, {4, 2}},
                      TargetCase{"OneAtHalfInfluenceStillFollowed", {{{4, 2}, 0.5f, 0.5f, {}}}, {4, 2}},
                      TargetCase{"EqualPair", {{{0, 0}, 1, 1, {}}, {{10, 4}, 1, 1, {}}}, {5, 2}},
                      TargetCase{"ThreeToOne", {{{0, 0}, 3, 1, {}}, {{8, 8}, 1, 3, {}}}, {2, 6}},
                      TargetCase{"TargetOffsetCounts", {{{1, 1}, 1, 1, {2, -1}}}, {3, 0}},
                      // An axis nobody weighs stays where the camera is.
                      TargetCase{"NoVerticalWeight", {{{4, 2}, 1, 0, {}}}, {4, -3}},
                      TargetCase{"NegativeCountsAsNone", {{{4, 2}, 1, 1, {}}, {{100, 100}, -1, -1, {}}}, {4, 2}},
                      TargetCase{"NoTargets", {}, {7, -3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rig, DestroyedTargetsDropOutOfTheMean) {
  Transform& red = Ball("red", {0, 0});
  rig_->AddTarget(red);
  rig_->AddTarget(Ball("blue", {10, 0}));
  Destroy(red.gameObject());
  // Lets the destruction take effect before the mean is asked for.
  engine_.Step();
  EXPECT_EQ(rig_->CurrentTargetPosition(), (Vec2{10, 0}));
}

// Per axis: each step closes part of the gap, never crossing the target.
TEST_F(Rig, SmoothingApproachesWithoutOvershoot) {
  // In Manual mode the camera moves through the Step calls below, each with a time the test picks.
  rig_->updateMode = CameraUpdateMode::Manual;
  rig_->horizontalSmoothness = 0.1f;
  rig_->verticalSmoothness = 0.5f;
  rig_->AddTarget(Ball("ball", {10, -4}));
  Vec2 last = CameraAt();
  // Steps from far shorter to far longer than the smoothness. At 0.5 s against 0.1 s a plain dt /
  // smoothness would be 5 and shoot past the target.
  for (float dt : {1.0f / 60.0f, 0.5f, 3.0f, 1.0f / 60.0f, 10.0f}) {
    rig_->Step(dt);
    const Vec2 now = CameraAt();
    // Closer every step until it arrives, and never beyond.
    EXPECT_TRUE(now.x > last.x || now.x == 10.0f) << now.x;
    EXPECT_LE(now.x, 10.0f);
    EXPECT_TRUE(now.y < last.y || now.y == -4.0f) << now.y;
    EXPECT_GE(now.y, -4.0f);
    last = now;
  }
  EXPECT_NEAR(last.x, 10.0f, 1e-3f);
  EXPECT_NEAR(last.y, -4.0f, 1e-3f);
  // Following leaves the camera's depth alone.
  EXPECT_EQ(camera_.transform().position().z, -10.0f);
}

TEST_F(Rig, SmoothingEasesEachAxisAtItsOwnRate) {
  rig_->updateMode = CameraUpdateMode::Manual;
  rig_->horizontalSmoothness = 0.1f;
  rig_->verticalSmoothness = 1.0f;
  rig_->AddTarget(Ball("ball", {10, 10}));
  rig_->Step(0.1f);
  // The gap closes by 1 - exp(-dt / smoothness). With dt 0.1 that is about 0.632 at smoothness
  // 0.1, so x reaches 6.32, and about 0.095 at smoothness 1, so y reaches 0.95.
  EXPECT_NEAR(CameraAt().x, 10.0f * (1.0f - std::exp(-1.0f)), 1e-4f);
  EXPECT_NEAR(CameraAt().y, 10.0f * (1.0f - std::exp(-0.1f)), 1e-4f);
  rig_->horizontalSmoothness = 0.0f;
  rig_->Step(1.0f / 60.0f);
  EXPECT_EQ(CameraAt().x, 10.0f) << "no smoothing follows exactly";
}

// The level flips the camera between the balls by replacing the first target's transform.
TEST_F(Rig, ReplacingTheFirstTargetSwitchesWhomItFollows) {
  // Without smoothing one frame reaches the target, so the camera's position tells which ball is
  // followed.
  rig_->horizontalSmoothness = rig_->verticalSmoothness = 0.0f;
  Transform& red = Ball("red", {-6, 1});
  Transform& blue = Ball("blue", {6, 2});
  rig_->ClearTargets();
  rig_->AddTarget(blue);
  engine_.Step();
  EXPECT_EQ(CameraAt(), (Vec2{6, 2}));
  ASSERT_TRUE(rig_->SetTargetTransform(0, red));
  engine_.Step();
  EXPECT_EQ(CameraAt(), (Vec2{-6, 1}));
  EXPECT_EQ(rig_->targets.size(), 1u);
  // The list holds one target, so index 1 names none and the call reports failure.
  EXPECT_FALSE(rig_->SetTargetTransform(1, blue));
  EXPECT_TRUE(rig_->RemoveTarget(red));
  // The first removal took the target out, so the second finds nothing.
  EXPECT_FALSE(rig_->RemoveTarget(red));
}

TEST_F(Rig, CenterOnTargetsJumpsAtOnceWithOffsetAndBoundaries) {
  rig_->updateMode = CameraUpdateMode::Manual;
  // Slow enough that a smoothed move would hardly show; arriving at once proves that the jump
  // skips smoothing.
  rig_->horizontalSmoothness = rig_->verticalSmoothness = 5.0f;
  rig_->horizontalOffset = 1.0f;
  rig_->verticalOffset = 2.0f;
  rig_->boundaries.useTopBoundary = true;
  rig_->boundaries.topBoundary = 8.0f;
  rig_->AddTarget(Ball("ball", {20, 4}));
  rig_->CenterOnTargets();
  // x is 20 + 1. y would be 4 + 2 = 6, but with a half height of 5 the top limit of 8 allows no
  // more than 3.
  EXPECT_EQ(CameraAt(), (Vec2{21, 3})) << "y 6 would show up to 11, past the top at 8";
  // The target position is the bare mean, without the rig's offsets or boundaries.
  EXPECT_EQ(rig_->CurrentTargetPosition(), (Vec2{20, 4}));
}

// Which modes move the camera by themselves, at which time scale.
struct ModeCase {
  const char* name;
  CameraUpdateMode mode;
  float timeScale;
  bool moves;
};

class UpdateMode : public Rig, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(UpdateMode, MovesOnlyWhenItShould) {
  rig_->updateMode = GetParam().mode;
  rig_->AddTarget(Ball("ball", {10, 0}));
  engine_.time().SetTimeScale(GetParam().timeScale);
  engine_.StepFrames(3);
  // Asks whether the camera left its start at x 0 at all, so the result does not depend on the
  // amount of smoothing.
  EXPECT_EQ(CameraAt().x > 0.0f, GetParam().moves) << CameraAt().x;
}

INSTANTIATE_TEST_SUITE_P(Modes, UpdateMode,
                         ::testing::Values(ModeCase{"Manual", CameraUpdateMode::Manual, 1.0f, false},
                                           ModeCase{"LateUpdate", CameraUpdateMode::LateUpdate, 1.0f, true},
                                           ModeCase{"PhysicsStep", CameraUpdateMode::PhysicsStep, 1.0f, true},
                                           ModeCase{"LateUpdateFrozen", CameraUpdateMode::LateUpdate, 0.0f, false},
                                           ModeCase{"PhysicsStepFrozen", CameraUpdateMode::PhysicsStep, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rig, PhysicsStepModeStepsOncePerFixedStep) {
  rig_->horizontalSmoothness = 0.1f;
  rig_->AddTarget(Ball("ball", {10, 0}));
  engine_.time().SetTimeScale(0.5f);
  engine_.StepFrames(4);  // two fixed steps
  // Two steps leave exp(-step / 0.1) of the gap each, so together exp(-2 * step / 0.1).
  EXPECT_NEAR(CameraAt().x, 10.0f * (1.0f - std::exp(-2.0f * Time::kFrameStep / 0.1f)), 1e-4f);
}

// The view's width comes from the screen unless the rig is given an aspect.
TEST_F(Rig, BoundariesUseTheViewOfTheCurrentScreen) {
  rig_->horizontalSmoothness = rig_->verticalSmoothness = 0.0f;
  rig_->boundaries.useLeftBoundary = true;
  rig_->boundaries.leftBoundary = 0.0f;
  // The ball sits on the left limit, so the limit decides x: the camera stands half a view's width
  // to the right of it.
  rig_->AddTarget(Ball("ball", {0, 0}));
  engine_.Step();
  // Half width is half height times aspect: 5 * 16 / 9 is about 8.89, and upright 5 * 9 / 16 is
  // about 2.81.
  EXPECT_NEAR(CameraAt().x, 5.0f * 16.0f / 9.0f, 1e-4f);
  Input(engine_).Push(InputEvent::ScreenSize(720, 1280));  // a phone held upright
  engine_.StepFrames(2);  // the new size applies after the first frame's physics step
  EXPECT_NEAR(CameraAt().x, 5.0f * 9.0f / 16.0f, 1e-4f);
  // A given aspect takes the place of the screen's: 5 * 2 = 10, and 12 * 2 = 24 once the camera is
  // zoomed out.
  rig_->aspect = 2.0f;
  rig_->CenterOnTargets();
  EXPECT_NEAR(CameraAt().x, 10.0f, 1e-4f);
  camera_.GetComponent<Camera>()->orthographicSize = 12.0f;
  rig_->CenterOnTargets();
  EXPECT_NEAR(CameraAt().x, 24.0f, 1e-4f) << "a zoomed-out view is pushed further in";
}

// The rig keeps the camera it reads the view from; a camera removed, or one
// that comes later, must be seen as a fresh lookup would see it.
TEST_F(Rig, TheViewFollowsTheCameraComponentsOfItsObject) {
  EXPECT_FLOAT_EQ(rig_->viewHalfHeight(), 5.0f);
  Destroy(*camera_.GetComponent<Camera>());
  // Asked before the step that follows, so a camera marked for destruction must already be passed
  // over.
  EXPECT_FLOAT_EQ(rig_->viewHalfHeight(), 0.0f) << "a camera being destroyed is no view";
  engine_.Step();
  EXPECT_FLOAT_EQ(rig_->viewHalfHeight(), 0.0f);
  camera_.AddComponent<Camera>().orthographicSize = 3.0f;
  EXPECT_FLOAT_EQ(rig_->viewHalfHeight(), 3.0f) << "a camera added later is found";
}

// Needs no engine: the registry makes the component from its type name and the test owns it.
TEST(CameraRigData, ReadsItsFieldsByName) {
  RegisterCameraRigComponents();
  std::unique_ptr<Component> made = data::ComponentRegistry::Global().Create("CameraFollow");
  auto* rig = dynamic_cast<CameraFollow*>(made.get());
  ASSERT_NE(rig, nullptr);
  const data::Json json = data::Json::parse(R"({
    "updateMode": "LateUpdate", "horizontalSmoothness": 0.3, "verticalOffset": 1.5, "aspect": 1.5,
    "boundaries": {"useLeftBoundary": true, "leftBoundary": -4, "useBottomBoundary": true, "bottomBoundary": -9},
    "targets": []
  })");
  data::ReadContext context;
  // The rig shows its fields to the reader, which fills them in by name from the JSON.
  ASSERT_TRUE(data::JsonReader::Read(json, context, [&](data::FieldVisitor& f) { rig->Fields(f); })) << context.error;
  EXPECT_EQ(rig->updateMode, CameraUpdateMode::LateUpdate);
  EXPECT_FLOAT_EQ(rig->horizontalSmoothness, 0.3f);
  EXPECT_FLOAT_EQ(rig->verticalOffset, 1.5f);
  EXPECT_TRUE(rig->boundaries.useLeftBoundary);
  EXPECT_FLOAT_EQ(rig->boundaries.bottomBoundary, -9.0f);
  // Not named in the JSON, so it stays off.
  EXPECT_FALSE(rig->boundaries.useTopBoundary);
}

}  // namespace
