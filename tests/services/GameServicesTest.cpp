#include "services/GameServices.h"

#include <gtest/gtest.h>

#include "platform/services/LocalAnalyticsSink.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/ScratchDir.h"
#include "player/UserDataController.h"
#include "services/AnalyticsEvents.h"

namespace {

// The run's set-up roots the record and the analytics file in the data directory.
TEST(GameServicesTest, InstallRootsTheSaveAndTheAnalyticsInTheDataDirectory) {
  ScratchDir dir;
  GameServices::Install(dir.path());
  UserDataController::LoadUserData();
  UserDataController::UpdateCoin(40);
  AnalyticsEvents::SerUserMaxLevel(2);

  const std::string save = ScratchDir::Read(dir.path() / engine::SaveStore::kFileName);
  EXPECT_NE(save.find("\"user_info\""), std::string::npos);
  EXPECT_NE(save.find("\"coin\": 40"), std::string::npos);
  EXPECT_NE(ScratchDir::Read(dir.path() / engine::LocalAnalyticsSink::kFileName).find("MaxLevel"), std::string::npos);

  GameServices::Install({});  // no data directory: nothing more reaches the disk
  UserDataController::UpdateCoin(1);
  EXPECT_EQ(ScratchDir::Read(dir.path() / engine::SaveStore::kFileName), save);
  UserDataController::Reset();
  AnalyticsEvents::Reset();
}

}  // namespace
