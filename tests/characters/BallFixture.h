#pragma once
// A level in miniature, built in code on a real engine: ground on the ground
// layer, a ball set up as a level's ball prefab is (every part wired, the
// body's own gravity off, a frictionless fixed-rotation body), effect
// templates, clips of known lengths, a checkpoint and the level's singletons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterController.h"
#include "level/CheckPoint.h"
#include "level/GamePlayController.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Json.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonJson.h"
#include "player/Config.h"
#include "player/MagneticController.h"
#include "player/UserDataController.h"
#include "sound/SimpleAudio.h"
#include "support/EngineSteps.h"

namespace balls_test {

using engine::Vec2;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

// Switches its object off after a number of frames of being on, as a played
// effect does; the count restarts each time it is switched on.
class SwitchOffAfter : public engine::Component {
  TR_COMPONENT(SwitchOffAfter)

 public:
  int frames = 60;

 protected:
  void OnEnable() override { left_ = frames; }
  void Update() override {
    if (--left_ <= 0) gameObject().SetActive(false);
  }

 private:
  int left_ = 0;
};

// The parts of one ball, for tests to poke at.
struct Ball {
  CharacterController* controller = nullptr;
  CharacterMovement* movement = nullptr;
  CharacterHealthPoint* health = nullptr;
  CharacterSelected* selected = nullptr;
  CharacterAnimation* animation = nullptr;
  engine::Rigidbody2D* body = nullptr;
  engine::AudioSource* source = nullptr;
  engine::AudioListener* listener = nullptr;
  engine::SkeletonAnimation* skeleton = nullptr;
  engine::GameObject* icon = nullptr;
  engine::GameObject* marker = nullptr;
  engine::GameObject* trail = nullptr;
  engine::GameObject* magnet = nullptr;
  engine::GameObject* burst = nullptr;

  engine::GameObject& object() const { return controller->gameObject(); }
  Vec2 position() const { return object().transform().position().xy(); }
  Vec2 velocity() const { return body->velocity(); }
  const engine::AudioClip* playing() const { return source->isPlaying() ? source->clip() : nullptr; }
};

// The ball's skeleton: an idle chain and a die animation of one second.
inline const char* kBallRig = R"({
  "bones": [{"name": "root"}],
  "animations": {
    "idle": {"duration": 2},
    "die": {"duration": 1}
  }
})";

struct BallFixture : ::testing::Test, testsupport::EngineSteps<BallFixture> {
  static engine::AudioClip Clip(const char* name, int frames = 30) {
    return engine::AudioClip(name, std::vector<float>(static_cast<size_t>(frames * 735), 0.1f));
  }

  engine::AudioClip jumpClip = Clip("jump");
  engine::AudioClip landClip = Clip("land");
  engine::AudioClip dieClip = Clip("die");
  engine::AudioClip reviveClip = Clip("revive");
  std::unique_ptr<engine::SkeletonData> rig;
  engine::Engine engine;
  engine::GameObject* landedTemplate = nullptr;
  engine::GameObject* dustLeftTemplate = nullptr;
  engine::GameObject* dustRightTemplate = nullptr;
  GamePlayController* level = nullptr;

  void SetUp() override {
    Config::Reset();
    UserDataController::Reset();
    std::string error;
    rig = engine::SkeletonJson::Parse(engine::data::Json::parse(kBallRig), "ball.json", "ball", error);
    ASSERT_NE(rig, nullptr) << error;
    engine::Physics(engine);
    landedTemplate = &Template("Landed");
    dustLeftTemplate = &Template("DustLeft");
    dustRightTemplate = &Template("DustRight");
    level = &scene().CreateGameObject("Level").AddComponent<GamePlayController>();
  }
  void TearDown() override {
    UserDataController::Reset();
    Config::Reset();
  }

  engine::Scene& scene() { return engine.scenes().activeScene(); }
  engine::PhysicsWorld& physics() { return engine::Physics(engine); }

  // A static box, on the ground layer unless told otherwise.
  engine::GameObject& Box(const char* name, Vec2 center, Vec2 size, int layer = engine::PhysicsLayers::kGround) {
    engine::GameObject& go = scene().CreateGameObject(name);
    go.layer = layer;
    go.transform().SetPosition(center);
    go.AddComponent<engine::BoxCollider2D>().SetSize(size);
    return go;
  }
  // A wide floor whose top is at y = top.
  engine::GameObject& Ground(float top = 0.0f, int layer = engine::PhysicsLayers::kGround) {
    return Box("Ground", {0.0f, top - 0.5f}, {200.0f, 1.0f}, layer);
  }

  // A switched-off effect template, as a scene keeps one.
  engine::GameObject& Template(const char* name) {
    engine::GameObject& go = scene().CreateGameObject(name);
    go.SetActive(false);
    return go;
  }
  // Live copies of a template (the template itself is switched off).
  int Spawned(const char* name) {
    int count = 0;
    for (engine::GameObject* go : scene().RootObjects())
      if (go->name == name && go->activeSelf() && !go->IsDestroying()) ++count;
    return count;
  }
  engine::GameObject* FirstSpawned(const char* name) {
    for (engine::GameObject* go : scene().RootObjects())
      if (go->name == name && go->activeSelf()) return go;
    return nullptr;
  }

  // A ball of radius 0.5 standing at `at`, every part wired, awake as a level's ball.
  Ball MakeBall(const char* tag, Vec2 at, int maxHp = 1) {
    engine::Scene& s = scene();
    s.BeginConstruction();
    Ball b;
    engine::GameObject& go = s.CreateGameObject(tag);
    go.tag = tag;
    go.layer = 1;
    go.transform().SetPosition(at);
    b.body = &go.AddComponent<engine::Rigidbody2D>();
    b.body->SetGravityScale(0.0f);
    b.body->SetFixedRotation(true);
    auto& circle = go.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(0.5f);
    circle.SetMaterial({0.0f, 0.0f});
    b.source = &go.AddComponent<engine::AudioSource>();
    auto& audio = go.AddComponent<SimpleAudio>();
    b.listener = &go.AddComponent<engine::AudioListener>();
    b.icon = &Child(go, "Icon");
    b.skeleton = &b.icon->AddComponent<engine::SkeletonAnimation>();
    b.skeleton->skeletonData = rig.get();
    b.marker = &Child(go, "Marker");
    b.trail = &Child(go, "Trail");
    b.magnet = &Child(go, "Magnet");
    b.magnet->SetActive(false);
    b.burst = &Child(go, "Burst");
    b.burst->SetActive(false);

    b.movement = &go.AddComponent<CharacterMovement>();
    b.movement->rigidbody2D = b.body;
    b.movement->icon = &b.icon->transform();
    b.movement->landedEffect = landedTemplate;
    b.movement->moveLeftEffect = dustLeftTemplate;
    b.movement->moveRightEffect = dustRightTemplate;
    b.movement->simpleAudio = &audio;
    b.movement->jumpSound = &jumpClip;
    b.movement->landedSound = &landClip;
    b.movement->jumpSpeedRange = {-25.0f, 22.0f};

    b.animation = &go.AddComponent<CharacterAnimation>();
    b.animation->animation = b.skeleton;
    b.animation->idles = {"idle"};
    b.animation->dieAnim = "die";
    auto& magnetic = go.AddComponent<CharacterMagnetic>();
    magnetic.magnetic = b.magnet;
    b.selected = &go.AddComponent<CharacterSelected>();
    b.selected->selected = b.marker;
    b.selected->particle = b.trail;
    b.selected->audio = b.listener;
    b.health = &go.AddComponent<CharacterHealthPoint>();
    b.health->maxHp = maxHp;
    b.health->dieEffect = b.burst;
    b.health->diesSounds = {&dieClip};
    b.health->reviveSounds = {&reviveClip};
    b.health->audio = &audio;

    b.controller = &go.AddComponent<CharacterController>();
    b.controller->animation = b.animation;
    b.controller->movement = b.movement;
    b.controller->magnetic = &magnetic;
    b.controller->selected = b.selected;
    b.controller->healthPoint = b.health;
    s.EndConstruction();
    return b;
  }

  // A checkpoint whose spawn effect plays for `effectFrames` frames.
  CheckPoint& MakeCheckPoint(Vec2 at, int effectFrames = 60) {
    engine::GameObject& go = scene().CreateGameObject("CheckPoint");
    go.transform().SetPosition(at);
    auto& checkPoint = go.AddComponent<CheckPoint>();
    engine::GameObject& effect = Child(go, "Spawn");
    effect.AddComponent<SwitchOffAfter>().frames = effectFrames;
    effect.SetActive(false);
    checkPoint.spawnEffect = &effect;
    return checkPoint;
  }

  // The level's magnet counter, with that much saved magnet time.
  void MagnetTime(int64_t seconds) {
    if (!MagneticController::Instance()) scene().CreateGameObject("Magnet").AddComponent<MagneticController>();
    UserDataController::UpdateMagnetDuration(seconds - UserDataController::GetMagneticDuration());
  }


 private:
  engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return scene().CreateGameObject(name, &parent.transform());
  }
};

}  // namespace balls_test
