#pragma once
// Moving platforms in a miniature level: a 4 x 0.5 static surface, as the
// prefabs have it, carried along waypoints built in code, with a sounding track.
#include <vector>

#include "level_elements/platforms/BaseMovingPlatform.h"
#include "level_elements/surfaces/Platform.h"
#include "level_elements/surfaces/SurfaceFixture.h"
#include "platform/render/LineRenderer.h"

namespace platforms_test {

using namespace surfaces_test;

struct TrackFixture : SurfaceFixture {
  engine::AudioClip movingClip = Clip("moving", 600);
  engine::AudioClip stopClip = Clip("stop", 5);
  engine::AudioSource* trackSource = nullptr;

  // A track of kind T through `waypoints`, awake as in a loaded level (started on the next frame).
  template <class T>
  T& Track(const std::vector<Vec2>& waypoints, float speed, const char* name = "Track") {
    scene().BeginConstruction();
    engine::GameObject& root = scene().CreateGameObject(name);
    engine::GameObject& surface = Child(root, "Surface");
    surface.layer = engine::PhysicsLayers::kGround;
    surface.AddComponent<engine::BoxCollider2D>().SetSize({4.0f, 0.5f});
    engine::GameObject& points = Child(root, "Points");
    for (Vec2 p : waypoints) Child(points, "Point", p);
    T& track = root.AddComponent<T>();
    track.platform = &surface.AddComponent<Tagged<Platform>>(kBalls);
    track.pointParent = &points.transform();
    track.lineRenderer = &root.AddComponent<engine::LineRenderer>();
    track.speed = speed;
    track.simpleAudio = &Sounding(root, &trackSource);
    track.moving = &movingClip;
    track.stop = &stopClip;
    scene().EndConstruction();
    return track;
  }

  static Vec2 SurfaceAt(const BaseMovingPlatform& track) { return track.platform->transform().position().xy(); }
  const engine::AudioClip* TrackSound() const { return Playing(*trackSource); }

  // A ball dropped onto the surface, run until it rests there.
  Ball DropOn(const BaseMovingPlatform& track, const char* tag) {
    const Vec2 at = SurfaceAt(track);
    Ball ball = MakeBall(tag, {at.x, at.y + 1.05f});
    Frames(20);
    EXPECT_EQ(ParentOf(ball), &track.platform->transform()) << tag << " should stand on the surface";
    return ball;
  }
  // Frames until the surface stands at `at` (within 1e-3); -1 if it never did.
  int FramesUntilAt(const BaseMovingPlatform& track, Vec2 at, int limit = 900) {
    return StepUntil([&] { return (SurfaceAt(track) - at).Length() < 1e-3f; }, limit);
  }
};

}  // namespace platforms_test
