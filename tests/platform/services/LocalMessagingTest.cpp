// The local messaging service: a token made once per installation and kept,
// and push messages taken from the data directory's inbox on the main thread.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/LocalMessaging.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/storage/ScratchDir.h"

namespace {

using namespace engine;

// Holds one run of the service with the dispatcher and log it works through. Members are built in
// the order they are declared, so dispatcher and log must stay above service, whose constructor
// receives them.
struct Messaging {
  explicit Messaging(const std::filesystem::path& dir) : service(dir, dispatcher, log) {}

  std::string TokenHeard() {
    std::string heard;
    service.AddTokenReceived([&heard](const std::string& token) { heard = token; });
    // Runs what is queued for the main thread before heard is read.
    dispatcher->RunPending();
    return heard;
  }
  // One poll, past the interval, and what it delivered.
  void Poll() {
    // The clock only moves forward, a whole interval per call, so every Poll here is due.
    now += LocalMessaging::kPollSeconds;
    service.Poll(now);
    dispatcher->RunPending();
  }

  std::shared_ptr<MainThreadDispatcher> dispatcher = std::make_shared<MainThreadDispatcher>();
  std::ostringstream log;
  LocalMessaging service;
  double now = 0.0;
};

TEST(LocalMessagingTest, TheTokenIsMadeOnceAndSurvivesARestart) {
  const ScratchDir scratch;
  const std::filesystem::path file = scratch.path() / LocalMessaging::kTokenFile;
  std::string first;
  {
    Messaging run(scratch.path());
    first = run.TokenHeard();
    EXPECT_TRUE(LocalMessaging::IsToken(first)) << first;
    EXPECT_EQ(ScratchDir::Read(file), first + "\n");
    EXPECT_EQ(run.TokenHeard(), first) << "a second listener hears the same";
  }
  // The first service ended with its scope above, so an equal token can only come from the file.
  Messaging restart(scratch.path());
  EXPECT_EQ(restart.TokenHeard(), first);

  // Another installation (another directory) has a token of its own.
  const ScratchDir other;
  EXPECT_NE(Messaging(other.path()).TokenHeard(), first);
}

TEST(LocalMessagingTest, ADamagedTokenFileIsReplacedAndNoDirectoryMeansATokenForTheRun) {
  // The last text is 64 hex digits with a single capital at the end: a near miss must be replaced
  // too, not just obvious rubbish.
  for (const char* damaged : {"", "short", "ZZZZ", "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdeF"}) {
    SCOPED_TRACE(damaged);
    const ScratchDir scratch;
    ScratchDir::Write(scratch.path() / LocalMessaging::kTokenFile, damaged);
    Messaging run(scratch.path());
    const std::string token = run.TokenHeard();
    EXPECT_TRUE(LocalMessaging::IsToken(token));
    EXPECT_EQ(ScratchDir::Read(scratch.path() / LocalMessaging::kTokenFile), token + "\n");
  }
  // An empty path stands for no directory; there is no file to compare, so only the token's form
  // is checked.
  Messaging nowhere({});
  EXPECT_TRUE(LocalMessaging::IsToken(nowhere.TokenHeard()));
}

TEST(LocalMessagingTest, InboxMessagesArriveInOrderOnceSomeoneListensAndBadLinesAreSkipped) {
  const ScratchDir scratch;
  const std::filesystem::path inbox = scratch.path() / LocalMessaging::kInboxFile;
  // Seven lines, of which only the first and the last are good messages.
  ScratchDir::Write(inbox,
                    "{\"from\": \"news\", \"data\": {\"level\": \"41\"}}\n"
                    "\n"
                    "not json\n"
                    "{\"data\": {}}\n"
                    "{\"from\": \"news\", \"data\": {\"level\": 41}}\n"
                    "{\"from\": \"promo\", \"extra\": 1}\n"
                    "{\"from\": \"promo\"}\n");
  Messaging run(scratch.path());
  run.Poll();
  EXPECT_TRUE(std::filesystem::exists(inbox)) << "nobody listens yet: the messages wait";

  std::vector<PushMessage> heard;
  const auto id = run.service.AddMessageReceived([&heard](const PushMessage& m) { heard.push_back(m); });
  // run.now itself is not moved here, so the Poll below still lands one full interval after the
  // previous one.
  run.service.Poll(run.now + 0.5);  // before the interval
  run.Poll();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].from, "news");
  EXPECT_EQ(heard[0].data.at("level"), "41");
  EXPECT_EQ(heard[1].from, "promo");
  EXPECT_FALSE(std::filesystem::exists(inbox)) << "taken";
  EXPECT_EQ(scratch.FilesStartingWith("inbox"), std::vector<std::string>{});
  const std::string log = run.log.str();
  for (const char* line : {"line 3: ", "line 4: no sender", "line 5: data \"level\" is not a text", "line 6: "})
    EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;

  run.service.Remove(id);
  ScratchDir::Write(inbox, "{\"from\": \"late\"}\n");
  // With its only handler removed the service has no listener again, so the file stays, as it did
  // at the start.
  run.Poll();
  EXPECT_EQ(heard.size(), 2u) << "a removed handler hears nothing";
  EXPECT_TRUE(std::filesystem::exists(inbox));
}

}  // namespace
