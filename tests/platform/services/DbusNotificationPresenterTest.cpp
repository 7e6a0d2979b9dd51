// The desktop's notifications where no session bus can be reached: said once,
// then each notification is logged, and nothing is autolaunched or waited on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/services/dbus/DbusNotificationPresenter.h"
#include "platform/storage/ScratchDir.h"

namespace {

TEST(DbusNotificationPresenterTest, WithoutASessionBusItSaysSoOnceAndLogsEachNotification) {
  ScratchDir runtime;  // a runtime folder with no bus socket in it
  std::filesystem::create_directories(runtime.path());
  const struct {
    const char* address;
    const char* runtimeDir;
  } cases[] = {{"", ""}, {"", runtime.path().c_str()}, {"unix:path=/nonexistent/twinroll-bus", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " | " + c.runtimeDir);
    setenv("DBUS_SESSION_BUS_ADDRESS", c.address, 1);
    setenv("XDG_RUNTIME_DIR", c.runtimeDir, 1);
    engine::dbus::DbusNotificationPresenter presenter("Twinroll");
    ::testing::internal::CaptureStderr();
    std::clog.flush();
    presenter.Present({"Gift await! \U0001F381 ", "first", "DefaultChannel", {}, 0}, nullptr);
    presenter.Present({"", "second", "GameChannel", {}, 2}, nullptr);
    std::clog.flush();
    const std::string err = ::testing::internal::GetCapturedStderr();
    size_t saidAt = err.find("notifications: ");
    ASSERT_NE(saidAt, std::string::npos) << err;
    EXPECT_EQ(err.find("notifications: ", saidAt + 1), std::string::npos) << "said once:\n" << err;
    EXPECT_NE(err.find("[DefaultChannel] Gift await! \U0001F381  | first"), std::string::npos) << err;
    EXPECT_NE(err.find("[GameChannel]  | second"), std::string::npos) << err;
  }
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
