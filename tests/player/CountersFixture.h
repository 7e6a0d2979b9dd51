/*
 * Joins the saved player record, an engine and an analytics sink that keeps events as text, so a
 * test can step frames and then compare what was saved, shown and logged. SetUp prepares the
 * record store first and loads the record last, when the sink is already in place. The helpers
 * build objects in the active scene, and the scene owns what they return by reference.
 */
#pragma once
// The record store of UserDataFixture under a real engine stepped frame by
// frame, with the analytics events caught.
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/services/IAnalyticsSink.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "player/UserDataFixture.h"
#include "services/AnalyticsEvents.h"
#include "support/EngineSteps.h"

// Every event as "Name" or "Name Param=value", in order.
struct EventLog final : engine::IAnalyticsSink {
  std::vector<std::string> events;
  void LogEvent(std::string_view name) override { events.emplace_back(name); }
  void LogEvent(std::string_view name, std::span<const engine::AnalyticsParameter> parameters) override {
    std::string line(name);
    for (const auto& p : parameters) {
      line += " " + p.name + "=";
      // Integer parameters are the ones written out. A value of another type leaves "Param=" with
      // nothing after the sign, so the parameter's presence can still be checked.
      if (const auto* number = std::get_if<int64_t>(&p.value)) line += std::to_string(*number);
    }
    events.push_back(line);
  }
  void SetUserProperty(std::string_view, std::string_view) override {}
  void SetAnalyticsCollectionEnabled(bool) override {}
};

struct CountersFixture : UserDataFixture, testsupport::EngineSteps<CountersFixture> {
  engine::Engine engine;
  EventLog analytics;

  void SetUp() override {
    UserDataFixture::SetUp();
    engine::RegisterUiComponents();  // flying coins are copied through their fields
    AnalyticsEvents::Use(analytics);
    Load();
  }
  void TearDown() override {
    // The sink is a member of this fixture, so analytics must let go of it before the fixture is
    // destroyed.
    AnalyticsEvents::Reset();
    UserDataFixture::TearDown();
  }

  engine::Scene& scene() { return engine.scenes().activeScene(); }
  engine::GameObject& Object(const char* name, engine::GameObject* parent = nullptr) {
    // Without a parent the object is created with a null parent transform.
    return scene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
  }
  engine::ui::Text& Label(const char* name, engine::GameObject* parent = nullptr) {
    return Object(name, parent).AddComponent<engine::ui::Text>();
  }
  void SetTimeScale(float scale) { engine.time().SetTimeScale(scale); }
};
