#pragma once
// Pickups in a miniature "Level 3": the two balls, the level's coin total and
// life counter, and pickups on trigger boxes built in code.
#include <string>
#include <vector>

#include "level/CoinCollector.h"
#include "level_elements/ElementFixture.h"
#include "platform/physics/CircleCollider2D.h"
#include "player/LifeController.h"

namespace pickups_test {

using namespace elements_test;

constexpr int kSceneLevel = 3;
constexpr Vec2 kAway{-20.0f, -1.0f};

struct PickupFixture : ElementFixture {
  CoinCollector* coins = nullptr;
  Ball red;
  Ball blue;

  void SetUp() override {
    engine.scenes().RegisterScene("Level 3", [](engine::Scene&, std::string&) { return true; });
    engine.scenes().LoadSceneNow("Level 3");
    ElementFixture::SetUp();
    coins = &scene().CreateGameObject("Coins").AddComponent<CoinCollector>();
    scene().CreateGameObject("Lives").AddComponent<LifeController>();
    red = MakeBall("Red", kAway);
    blue = MakeBall("Blue", {-30.0f, -1.0f});
    level->controlCharacter = red.controller;
  }

  // A pickup with a 1 x 1 trigger box, optionally under a parent object.
  template <class T>
  T& Pickup(Vec2 at, std::vector<std::string> tags, engine::GameObject* parent = nullptr) {
    engine::Scene& s = scene();
    s.BeginConstruction();
    engine::GameObject& go = s.CreateGameObject("Pickup", parent ? &parent->transform() : nullptr);
    go.transform().SetPosition(at);
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetSize({1.0f, 1.0f});
    box.SetTrigger(true);
    auto& pickup = go.AddComponent<Tagged<T>>(std::move(tags));
    s.EndConstruction();
    return pickup;
  }

  // Gives the ball its field: a trigger circle tagged "Magnet", switched on.
  engine::GameObject& Field(const Ball& ball, float radius) {
    auto& circle = ball.magnet->AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(true);
    ball.magnet->tag = "Magnet";
    ball.magnet->SetActive(true);
    return *ball.magnet;
  }

  static void ReachLevel(int n) {
    while (UserDataController::GetCurrentLevel() < n) UserDataController::UpdateLevel(UserDataController::GetCurrentLevel());
  }
};

}  // namespace pickups_test
