#pragma once
// Switches standing on the floor of the miniature level, the trigger platforms
// they drive, and the level's cut-scene camera.
#include "camera/CinematicView.h"
#include "level_elements/platforms/TrackFixture.h"
#include "level_elements/platforms/TriggerPlatform.h"
#include "level_elements/switches/JoyStickSwitch.h"
#include "level_elements/switches/StandUpSwitch.h"
#include "platform/camera_rig/CameraFollow.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace switches_test {

using namespace platforms_test;

constexpr float kAction = 0.25f;        // 15 frames of press or flip
constexpr float kOnBallHeight = -1.0f;  // a ball resting on the floor

struct SwitchFixture : TrackFixture {
  engine::AudioClip switchClip = Clip("switch", 5);
  int switchedOn = 0;
  int switchedOff = 0;

  // A plate at floor level whose markers sit 0.2 and 0.4 below its centre.
  StandUpSwitch& Plate(float x, engine::AudioSource** source = nullptr, const char* name = "PressurePlate") {
    engine::GameObject& go = Switch(name, x, {1.5f, 1.0f}, source);
    auto& plate = go.AddComponent<Tagged<StandUpSwitch>>(kBalls);
    plate.switchObj = &Child(go, "Plate", {0.0f, -0.2f, 0.0f}).transform();
    plate.off = &Child(go, "Off", {0.0f, -0.2f, 0.0f}).transform();
    plate.on = &Child(go, "On", {0.0f, -0.4f, 0.0f}).transform();
    plate.simpleAudio = go.GetComponent<SimpleAudio>();
    Wire(plate);
    return plate;
  }
  // A lever at floor level, off at 40 degrees and on at -40.
  JoyStickSwitch& Lever(float x, engine::AudioSource** source = nullptr, const char* name = "Lever") {
    engine::GameObject& go = Switch(name, x, {1.0f, 1.0f}, source);
    auto& lever = go.AddComponent<Tagged<JoyStickSwitch>>(kBalls);
    lever.switchObj = &Child(go, "Handle").transform();
    lever.offAngle = 40.0f;
    lever.onAngle = -40.0f;
    lever.simpleAudio = go.GetComponent<SimpleAudio>();
    Wire(lever);
    return lever;
  }
  // A platform from (10, 0) up to (10, 3) in one second, driven by `switches`.
  TriggerPlatform& Driven(std::initializer_list<BaseSwitch*> switches, bool useCinematic = false) {
    auto& platform = Track<TriggerPlatform>({{10, 0}, {10, 3}}, 3.0f, "TriggerPlatform");
    platform.useCinematic = useCinematic;
    for (BaseSwitch* s : switches) {
      s->triggerPlatform = &platform;
      platform.switches.emplace_back(s);
    }
    return platform;
  }
  // The level's camera following `ball`, and its cut-scene view: half a second
  // out, a quarter second's wait, half a second back.
  CinematicView& Cinematic(const Ball& ball) {
    engine::GameObject& cameraObject = scene().CreateGameObject("Camera");
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    rig = &cameraObject.AddComponent<engine::CameraFollow>();
    rig->AddTarget(ball.object().transform());
    auto& canvas = scene().CreateGameObject("Canvas").AddComponent<engine::ui::Canvas>();
    auto& view = scene().CreateGameObject("Cinematic").AddComponent<CinematicView>();
    view.canvas = &canvas;
    view.moveTime = 0.5f;
    view.waitTime = 0.25f;
    view.moveBackTime = 0.5f;
    return view;
  }

  static Vec2 At(float x) { return {x, kOnBallHeight}; }
  void Away(const Ball& ball) { PutBall(ball, {-30.0f, kOnBallHeight}); }
  Vec3 CameraAt() const { return rig->transform().position(); }

  engine::CameraFollow* rig = nullptr;

 private:
  engine::GameObject& Switch(const char* name, float x, Vec2 box, engine::AudioSource** source) {
    scene().BeginConstruction();
    engine::GameObject& go = scene().CreateGameObject(name);
    go.transform().SetPosition(At(x));
    auto& trigger = go.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize(box);
    trigger.SetTrigger(true);
    engine::AudioSource* audio = nullptr;
    Sounding(go, &audio);
    audio->SetClip(&switchClip);
    if (source) *source = audio;
    scene().EndConstruction();
    return go;
  }
  void Wire(BaseSwitch& s) {
    s.actionDuration = kAction;
    s.switchOn.AddListener([this] { ++switchedOn; });
    s.switchOff.AddListener([this] { ++switchedOff; });
  }
};

}  // namespace switches_test
