#pragma once
// A real level with the player's record in a save store the test reads back,
// for the lessons: the tutorial step, what shows, input by finger and key.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameSceneFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/object/GameObject.h"
#include "platform/services/ManualClock.h"
#include "platform/storage/DateTime.h"
#include "platform/storage/SaveStore.h"
#include "player/UserInfo.h"

namespace popups_test {

class LessonFixture : public GameSceneFixture {
 protected:
  static constexpr int kLessonFinger = 1;

  void SetUp() override {
    GameSceneFixture::SetUp();
    FreshRecord();
  }
  void TearDown() override {
    GameSceneFixture::TearDown();
    store.reset();
  }
  // A new player's record, in a new store.
  void FreshRecord() {
    UserDataController::Reset();
    store.emplace();
    UserDataController::Use(*store, clock);
  }
  static void StandAtStep(int step) {
    while (UserDataController::GetTutorialStep() < step) UserDataController::SetFinishStep();
  }
  int SavedStep() {
    const std::optional<UserInfo> saved = store->Load<UserInfo>(UserDataController::kSaveKey);
    return saved ? saved->tutorialStep : -1;
  }
  engine::GameObject* Find(const std::string& name) { return engine.scenes().activeScene().Find(name); }
  bool Shown(const std::string& name) { return Find(name) != nullptr; }
  void Push(const engine::InputEvent& event) {
    engine::Input(engine).Push(event);
    Steps(1);
  }
  void Touch(engine::Vec2 at, bool down) {
    Push(down ? engine::InputEvent::PointerDown(kLessonFinger, at) : engine::InputEvent::PointerUp(kLessonFinger, at));
  }
  void Press(engine::Key key) {
    Push(engine::InputEvent::KeyChange(key, true));
    Push(engine::InputEvent::KeyChange(key, false));
  }

  engine::ManualClock clock{*engine::DateTime::FromParts(2026, 12, 31, 12, 0)};
  std::optional<engine::SaveStore> store;
};

}  // namespace popups_test
