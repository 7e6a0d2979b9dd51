/*
 * Times the hazards that move by themselves, counting frames at 60 a second until a part starts,
 * arrives or turns back. Each test builds its hazard in code, runs a first frame in which the
 * hazard takes its starting pose, then steps on and compares the counts with delays, distances and
 * speeds. Sounds are checked at the same moments, through the audio source that Sounding hands
 * back. The counts carry a tolerance of one or two frames, and each wait begins where the previous
 * one ended, so the order of the checks matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_elements/ElementFixture.h"
#include "level_elements/hazards/MovingSaw.h"
#include "level_elements/hazards/MovingSpike.h"
#include "level_elements/hazards/Spider.h"
#include "level_elements/hazards/Stamping.h"

namespace {

using namespace elements_test;

struct MovingFixture : ElementFixture {
  engine::AudioClip loopClip = Clip("loop", 600);
  engine::AudioClip hitClip = Clip("hit", 5);
};

// ---- moving saw --------------------------------------------------------------

struct SawTrack {
  std::vector<Vec2> points;
  float speed;
  std::vector<int> legFrames;  // forward legs, then backward legs
  std::vector<Vec2> stops;     // where the blade's centre stops after each leg
};

class MovingSawLegs : public MovingFixture, public ::testing::WithParamInterface<SawTrack> {};

TEST_P(MovingSawLegs, TheBladeRunsEachLegInDistanceOverSpeedAndStopsWithItsRimAtTheWaypoint) {
  const SawTrack track = GetParam();
  engine::Scene& s = scene();
  s.BeginConstruction();
  engine::GameObject& go = s.CreateGameObject("MovingSaw");
  engine::GameObject& blade = Child(go, "Blade");
  engine::GameObject& points = Child(go, "Points");
  // The waypoints are given only as children of pointParent; saw.points is never filled here. The
  // line's position count after Init shows that they were picked up.
  for (Vec2 p : track.points) Child(points, "Point", p);
  auto& saw = go.AddComponent<MovingSaw>();
  saw.saw = &blade.transform();
  saw.pointParent = &points.transform();
  saw.lineRenderer = &go.AddComponent<engine::LineRenderer>();
  saw.speed = track.speed;
  engine::AudioSource* source = nullptr;
  saw.simpleAudio = &Sounding(go, &source);
  saw.moving = &loopClip;
  saw.Init();
  s.EndConstruction();
  ASSERT_EQ(saw.lineRenderer->positionCount(), static_cast<int>(track.points.size()));
  // The last backward leg ends where the first forward leg begins, so the last stop is also the
  // starting place.
  EXPECT_EQ(blade.transform().position().xy(), track.stops.back()) << "placed at the start by the editor set-up";

  Frames(1);
  EXPECT_EQ(Playing(*source), &loopClip);
  Vec3 last = blade.transform().position();
  for (size_t leg = 0; leg < track.legFrames.size(); ++leg) {
    int frames = 0;
    // A leg ends on the frame the blade reaches its stop.
    while (frames < 2000 && (blade.transform().position().xy() - track.stops[leg]).Length() > 1e-4f) {
      // Keeps the position from one step before arrival. If the blade had already come to rest,
      // the last step would not have changed it.
      last = blade.transform().position();
      engine.Step();
      ++frames;
    }
    EXPECT_NEAR(frames, track.legFrames[leg], 1) << "leg " << leg;
    EXPECT_NE(blade.transform().position(), last) << "still moving at the end of leg " << leg;
  }
}

// A leg's time comes from the distance between waypoints, not from the shorter way the blade's
// centre goes. In the first track the centre covers 4.4 units, from 0.8 to 5.2, yet takes 6 / 3 =
// 2 s, or 120 frames. Each stop is 0.8 short of its waypoint on the side the blade comes from, so
// the corner (3, 0) is met at (2.2, 0) going out and at (3, 0.8) coming back.
INSTANTIATE_TEST_SUITE_P(
    MovingSaw, MovingSawLegs,
    ::testing::Values(
        // Two waypoints 6 apart at 3/s: 2 s each way, forever.
        SawTrack{{{0, 0}, {6, 0}}, 3.0f, {120, 120, 120, 120}, {{5.2f, 0}, {0.8f, 0}, {5.2f, 0}, {0.8f, 0}}},
        // An L: 3 then 4 units at 2/s; the rim meets each corner.
        SawTrack{{{0, 0}, {3, 0}, {3, 4}}, 2.0f, {90, 120, 120, 90}, {{2.2f, 0}, {3, 3.2f}, {3, 0.8f}, {0.8f, 0}}}));

TEST_F(MovingFixture, ASawWithOneWaypointStaysStill) {
  engine::GameObject& go = scene().CreateGameObject("MovingSaw");
  engine::GameObject& blade = Child(go, "Blade", {1.0f, 2.0f, 0.0f});
  auto& saw = go.AddComponent<MovingSaw>();
  saw.saw = &blade.transform();
  saw.points = {&Child(go, "Only", {4.0f, 0.0f, 0.0f}).transform()};
  saw.speed = 3.0f;
  Frames(120);
  // With no second waypoint there is no leg to run, and the blade is not even moved to the only
  // waypoint at (4, 0).
  EXPECT_EQ(blade.transform().position(), Vec3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(saw.CurrentPoint, 0);
}

// ---- stamper -------------------------------------------------------------------

struct Strokes {
  float firstDelay;
  float delay;
  float distance;
  float speed;
  int firstCloseStarts;  // frame the first close stroke starts moving the jaw
  int strokeFrames;
};

class StamperStrokes : public MovingFixture, public ::testing::WithParamInterface<Strokes> {};

TEST_P(StamperStrokes, StrokesStartAfterTheirDelaysAndStampAtEveryClose) {
  const Strokes c = GetParam();
  engine::GameObject& go = scene().CreateGameObject("Stamper");
  go.transform().SetPosition(Vec2{0.0f, 3.0f});
  engine::GameObject& left = Child(go, "Left");
  engine::GameObject& right = Child(go, "Right");
  auto& stamper = go.AddComponent<Stamping>();
  stamper.left = &left;
  stamper.right = &right;
  stamper.leftLine = &left.AddComponent<engine::LineRenderer>();
  stamper.rightLine = &right.AddComponent<engine::LineRenderer>();
  stamper.firstDelay = c.firstDelay;
  stamper.delay = c.delay;
  stamper.distance = c.distance;
  stamper.speed = c.speed;
  engine::AudioSource* source = nullptr;
  stamper.audio = &Sounding(go, &source);
  source->SetClip(&hitClip);
  // A closed jaw rests 0.85 from the middle, and distance is the travel beyond that: a distance of
  // 2 opens the jaws to 2.85 on each side.
  const float open = c.distance + 0.85f;

  Frames(1);
  EXPECT_FLOAT_EQ(left.transform().localPosition().x, -open);
  EXPECT_FLOAT_EQ(right.transform().localPosition().x, open);
  // Line points are in world space. The stamper stands at x 0 and y 3, so the jaw's local x can be
  // used as it is, with the parent's height added.
  EXPECT_EQ(stamper.rightLine->GetPosition(0), Vec3(open + 2.0f, 3.0f, 0.0f)) << "the arm reaches back 2 units";

  auto leftX = [&] { return left.transform().localPosition().x; };
  // The 1 counts the frame already run above, before StepUntil began.
  const int starts = 1 + StepUntil([&] { return leftX() > -open; });
  EXPECT_NEAR(starts, c.firstCloseStarts, 1) << "first close after firstDelay + delay";
  const int closes = StepUntil([&] { return leftX() == -0.85f; });
  // The previous wait ended on the first frame of movement, so one frame of the stroke is already
  // spent.
  EXPECT_NEAR(closes, c.strokeFrames - 1, 1);
  EXPECT_FLOAT_EQ(right.transform().localPosition().x, 0.85f);
  EXPECT_EQ(stamper.rightLine->GetPosition(1), right.transform().position()) << "the arm follows its jaw";
  EXPECT_EQ(Playing(*source), &hitClip);

  const int opensAfter = StepUntil([&] { return leftX() < -0.85f; });
  EXPECT_NEAR(opensAfter, static_cast<int>(c.delay * 60.0f) + 1, 1) << "the next stroke waits delay";
  EXPECT_NEAR(StepUntil([&] { return leftX() == -open; }), c.strokeFrames - 1, 1);
  EXPECT_NEAR(StepUntil([&] { return leftX() > -open; }), static_cast<int>(c.delay * 60.0f) + 1, 1);
}

// In the first row the jaws wait 1 + 0.5 = 1.5 s, or 90 frames, and move on the 91st; a stroke
// takes 2 / 4 = 0.5 s, or 30 frames. The other rows set one of the two delays to zero, and with no
// delay the next stroke follows on the next frame.
INSTANTIATE_TEST_SUITE_P(Stamping, StamperStrokes,
                         ::testing::Values(Strokes{1.0f, 0.5f, 2.0f, 4.0f, 91, 30},
                                           Strokes{0.0f, 1.0f, 3.0f, 1.5f, 61, 120},
                                           Strokes{2.0f, 0.0f, 1.0f, 2.0f, 121, 30}));

// ---- moving spike --------------------------------------------------------------

TEST_F(MovingFixture, SpikesRiseAfterTheirPauseSoundAtTheTopAndFallBack) {
  engine::GameObject& go = scene().CreateGameObject("MovingSpike");
  // The spike is placed away from both ends, so finding it at the origin after one frame shows
  // that the mover put it there.
  engine::GameObject& spike = Child(go, "Spike", {5.0f, 5.0f, 0.0f});
  auto& mover = go.AddComponent<MovingSpike>();
  mover.spike = &spike.transform();
  mover.start = &Child(go, "Start", {0.0f, 0.0f, 0.0f}).transform();
  mover.end = &Child(go, "End", {0.0f, 2.0f, 0.0f}).transform();
  mover.timeUp = 0.5f;
  mover.timeDown = 1.0f;
  mover.delayUp = 1.0f;
  mover.delayDown = 0.25f;
  engine::AudioSource* source = nullptr;
  mover.simpleAudio = &Sounding(go, &source);
  source->SetClip(&hitClip);

  Frames(1);
  EXPECT_EQ(spike.transform().position(), Vec3(0.0f, 0.0f, 0.0f));
  auto y = [&] { return spike.transform().position().y; };
  EXPECT_NEAR(StepUntil([&] { return y() > 0.0f; }), 60, 2) << "delayUp, then an in-expo rise";
  // About half of the 30-frame rise is over by now. At an even speed the spike would be near
  // height 1.
  Frames(14);
  EXPECT_LT(y(), 0.2f) << "in-expo: slow at first";
  EXPECT_NEAR(StepUntil([&] { return y() == 2.0f; }), 15, 2);
  EXPECT_EQ(Playing(*source), &hitClip);
  // The pause at the top is 0.25 s, or 15 frames, and the 16th is the first one that lowers the
  // spike.
  EXPECT_NEAR(StepUntil([&] { return y() < 2.0f; }), 16, 2);
  EXPECT_NEAR(StepUntil([&] { return y() == 0.0f; }), 59, 2);

  // Only the element goes, so the spike still exists to show its tweens were killed.
  ASSERT_TRUE(engine.tweens().IsTweening(spike.transform()));
  // The spike is at rest at the bottom here, waiting for its next rise, and the check above shows
  // that this pause counts as tweening too.
  engine::Destroy(mover);
  Frames(1);
  EXPECT_FALSE(engine.tweens().IsTweening(spike.transform()));
}

// ---- spider ---------------------------------------------------------------------

struct SpiderFixture : MovingFixture {
  Spider* spider = nullptr;
  engine::GameObject* body = nullptr;
  engine::AudioSource* source = nullptr;
  CheckPoint* hidden = nullptr;

  void MakeSpider() {
    engine::Scene& s = scene();
    // Body, trigger, waypoints and sound are all wired up before the construction ends, so the
    // spider is complete by its first frame.
    s.BeginConstruction();
    engine::GameObject& go = s.CreateGameObject("Spider");
    body = &Child(go, "Body");
    auto& box = body->AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    auto& trigger = body->AddComponent<Tagged<ChildrenTrigger>>(std::vector<std::string>{"Red", "Blue"});
    spider = &go.AddComponent<Spider>();
    spider->target = &body->transform();
    spider->points = {&Child(go, "Top", {0.0f, 6.0f, 0.0f}).transform(),
                      &Child(go, "Bottom", {0.0f, 0.0f, 0.0f}).transform()};
    spider->lineRenderer = &go.AddComponent<engine::LineRenderer>();
    spider->moveTime = 1.0f;
    spider->delayTime = 0.5f;
    spider->trigger = &trigger;
    hidden = &MakeCheckPoint({-20.0f, -1.0f}, 1);
    spider->hiddenCheckPoint = hidden;
    spider->audio = &Sounding(go, &source);
    source->SetClip(&loopClip);
    spider->force = {0.0f, 5.0f};
    s.EndConstruction();
  }
};

TEST_F(SpiderFixture, TheCrawlIsSilentThroughEachPauseAndHeardWhileMoving) {
  MakeSpider();
  Frames(1);
  EXPECT_EQ(body->transform().position(), Vec3(0.0f, 6.0f, 0.0f));
  EXPECT_FALSE(spider->points[0]->gameObject().activeSelf()) << "waypoints are hidden";
  EXPECT_EQ(Playing(*source), nullptr);
  // The pause lasts 0.5 s, or 30 frames, and one of them has already run.
  EXPECT_NEAR(StepUntil([&] { return Playing(*source) != nullptr; }), 29, 2) << "the sound waits for the move";
  EXPECT_LT(body->transform().position().y, 6.0f);
  EXPECT_EQ(spider->lineRenderer->GetPosition(1), body->transform().position()) << "the thread follows";

  EXPECT_NEAR(StepUntil([&] { return Playing(*source) == nullptr; }), 60, 2) << "stops at the bottom";
  EXPECT_EQ(body->transform().position(), Vec3(0.0f, 0.0f, 0.0f));
  EXPECT_NEAR(StepUntil([&] { return Playing(*source) != nullptr; }), 30, 2) << "and crawls up after the pause";
}

TEST_F(SpiderFixture, TouchingTheBodyIsAHitThatRevivesAtTheHiddenCheckPoint) {
  MakeSpider();
  Ball red = MakeBall("Red", {-8.0f, 5.0f});
  red.movement->SetEnabled(false);
  Frames(1);
  // The body is still in its first pause at the top, so (0, 6) is where the ball meets it.
  PutBall(red, {0.0f, 6.0f});
  EXPECT_TRUE(red.health->IsDie());
  EXPECT_EQ(red.velocity(), Vec2(0.0f, 5.0f));
  red.controller->Revive({});
  // Read with no frame in between: Revive itself puts the ball on the checkpoint.
  EXPECT_EQ(red.position(), hidden->transform().position().xy());
}

}  // namespace
