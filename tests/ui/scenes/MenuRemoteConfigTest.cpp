// The real menu scene fetches the remote configuration when it starts, so a
// remote win bonus is what the win screen pays for the level just won.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>

#include "SceneFileFixture.h"
#include "platform/services/ManualWorker.h"
#include "platform/services/PlatformServices.h"
#include "support/TestHttpServer.h"

namespace scenes_test {
namespace {

class MenuRemoteConfigTest : public SceneFileFixture {
 protected:
  MenuRemoteConfigTest() : saved_(std::clog.rdbuf(log.rdbuf())) { RecordLoadsOf({"Level 4"}); }
  ~MenuRemoteConfigTest() override { std::clog.rdbuf(saved_); }

  void InstallServices(const std::string& url) {
    engine::PlatformServicesOptions options;
    options.headless = true;
    options.remoteConfigUrl = url;
    options.adWorker = std::make_unique<engine::ManualWorker>();
    engine::PlatformServices::Install(engine, std::move(options));
  }

  // The coins the win screen pays for a first win of level 3 with 20 coins collected.
  int64_t PaidForAWin() {
    ReachLevel(3);
    UserDataController::SetLevelWin(3, 20);
    const int64_t before = UserDataController::GetCurrentCoin();
    if (!Load("Menu")) return -1;
    Frames(60);
    return UserDataController::GetCurrentCoin() - before;
  }

  test_http::TestHttpServer server;
  std::ostringstream log;

 private:
  std::streambuf* saved_;
};

TEST_F(MenuRemoteConfigTest, ARemoteWinBonusIsPaidForTheLevelJustWon) {
  server.Serve("/config", test_http::Json(R"({"WIN_REWARD_COIN": 4321})"));
  InstallServices(server.Url("/config"));
  EXPECT_EQ(PaidForAWin(), 20 + 4321);
  EXPECT_EQ(server.requests("/config"), 1);
  EXPECT_NE(log.str().find("Fetch completed successfully!"), std::string::npos) << log.str();
}

TEST_F(MenuRemoteConfigTest, WithoutAnAddressTheMenuLogsTheFailedFetchAndPaysTheBuiltInBonus) {
  InstallServices("");
  EXPECT_EQ(PaidForAWin(), 20 + 1000);
  EXPECT_NE(log.str().find("Fetch encountered an error.\nFetch failed for unknown reason\n"), std::string::npos)
      << log.str();
}

}  // namespace
}  // namespace scenes_test
