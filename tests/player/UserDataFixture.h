#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/services/ManualClock.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/ScratchDir.h"
#include "player/Config.h"
#include "player/UserDataController.h"

inline engine::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return *engine::DateTime::FromParts(y, mo, d, h, mi, s);
}

// The record store on a data directory of the test's own, with a clock that
// moves only when told and a two-skin stand-in for the skin catalogue.
struct UserDataFixture : ::testing::Test {
  static inline const std::vector<std::string> kCatalogueOwned{"21", "3", "0"};

  ScratchDir dir;
  engine::ManualClock clock{At(2025, 3, 7, 9, 0)};
  std::ostringstream log;
  std::unique_ptr<engine::SaveStore> store;

  void SetUp() override {
    Config::Reset();
    UserDataController::Reset();
    UserDataController::UseOwnedSkins([] { return kCatalogueOwned; });
    Restart();
  }
  void TearDown() override {
    UserDataController::Reset();
    Config::Reset();
  }

  // A new run on the same directory, up to the record's first load.
  void Restart() {
    store = std::make_unique<engine::SaveStore>(dir.path(), clock, log);
    UserDataController::Use(*store, clock);
  }
  void Load() { UserDataController::LoadUserData(); }
  // Puts a record in the save as an earlier run left it, then loads it.
  void StartWith(UserInfo record) {
    store->Save(UserDataController::kSaveKey, record);
    Restart();
    Load();
  }
  // What the save on disk holds right now, read by a store of its own.
  UserInfo Saved() {
    EXPECT_TRUE(store->WaitIdle());
    std::ostringstream quiet;
    auto saved = engine::SaveStore(dir.path(), clock, quiet).Load<UserInfo>(UserDataController::kSaveKey);
    EXPECT_TRUE(saved.has_value());
    return saved.value_or(UserInfo());
  }
  int64_t Saves() const { return store->saveCount(); }
};
