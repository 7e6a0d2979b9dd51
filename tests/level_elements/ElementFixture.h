#pragma once
// Level elements in a miniature level: the balls of the character tests, the
// level's key collector, trigger areas and sounding objects built in code.
#include <string>
#include <utility>
#include <vector>

#include "characters/BallFixture.h"
#include "level/KeyCollector.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "sound/SimpleAudio.h"

namespace elements_test {

using balls_test::Ball;
using engine::Vec2;
using engine::Vec3;

// An element with its editor-set tag list.
template <class T>
class Tagged : public T {
 public:
  explicit Tagged(std::vector<std::string> tags) { this->collisionTags = std::move(tags); }
};

// What a source is playing now, or null.
inline const engine::AudioClip* Playing(const engine::AudioSource& source) {
  return source.isPlaying() ? source.clip() : nullptr;
}

// The floor's top: a ball resting on it has its centre at y -1.
constexpr float kFloor = -1.5f;

struct ElementFixture : balls_test::BallFixture {
  KeyCollector* keys = nullptr;
  engine::GameObject* redKeyIcon = nullptr;
  engine::GameObject* blueKeyIcon = nullptr;

  void SetUp() override {
    BallFixture::SetUp();
    Ground(kFloor);
    engine::GameObject& ui = scene().CreateGameObject("KeyBar");
    ui.transform().SetPosition(Vec2{20.0f, 10.0f});
    redKeyIcon = &scene().CreateGameObject("RedKey", &ui.transform());
    blueKeyIcon = &scene().CreateGameObject("BlueKey", &ui.transform());
    blueKeyIcon->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    keys = &scene().CreateGameObject("Keys").AddComponent<KeyCollector>();
    keys->redKey = redKeyIcon;
    keys->blueKey = blueKeyIcon;
  }

  // An element on an object of its own with a trigger box, awake as in a loaded level.
  template <class T, class... Args>
  T& Element(const char* name, Vec2 at, Vec2 box, Args&&... args) {
    engine::Scene& s = scene();
    s.BeginConstruction();
    engine::GameObject& go = s.CreateGameObject(name);
    go.transform().SetPosition(at);
    auto& collider = go.AddComponent<engine::BoxCollider2D>();
    collider.SetSize(box);
    collider.SetTrigger(true);
    T& element = go.AddComponent<T>(std::forward<Args>(args)...);
    s.EndConstruction();
    return element;
  }
  // An audio source with its wrapper on `go`.
  SimpleAudio& Sounding(engine::GameObject& go, engine::AudioSource** source = nullptr) {
    auto& s = go.AddComponent<engine::AudioSource>();
    if (source) *source = &s;
    return go.AddComponent<SimpleAudio>();
  }
  engine::GameObject& Child(engine::GameObject& parent, const char* name, Vec3 local = {}) {
    engine::GameObject& go = scene().CreateGameObject(name, &parent.transform());
    go.transform().SetLocalPosition(local);
    return go;
  }

  // Moves the ball there (a teleport) and runs the frame whose step reports it.
  void PutBall(const Ball& ball, Vec2 at) {
    ball.object().transform().SetPosition(at);
    engine.Step();
  }
};

}  // namespace elements_test
