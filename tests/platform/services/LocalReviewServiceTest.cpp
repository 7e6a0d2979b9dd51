/*
 * Drives the local review service through its client: prepare a flow, launch it, answer the sheet.
 * Answers travel through the main thread dispatcher, so a test sees a callback only after it runs
 * the pending actions. The fixture builds the service on demand because the options differ between
 * tests, and its helpers cover the prepare and launch steps.
 */
#include "platform/services/LocalReviewService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/services/FixedReachability.h"
#include "platform/services/LocalReviewClient.h"
#include "platform/services/MainThreadDispatcher.h"

namespace {

using namespace engine;

class LocalReviewServiceTest : public ::testing::Test {
 protected:
  // Must come first in a test, since service and client start out null. Calling it again replaces
  // both, which gives each case a service with no sheet, quota use or rating left from the one
  // before.
  void Make(LocalReviewService::Options options) {
    service = std::make_shared<LocalReviewService>(reachability, dispatcher, options);
    client = std::make_unique<LocalReviewClient>(service);
  }
  // A prepared flow; fails the test when preparation does.
  ReviewInfo Prepared() {
    // Capturing the local by reference works because the callback runs in RunPending, before this
    // method returns. EXPECT_TRUE doesn't stop the test, so value_or keeps an empty optional from
    // throwing.
    std::optional<ReviewInfo> info;
    client->RequestReviewFlow([&](ReviewErrorCode e, ReviewInfo i) {
      if (e == ReviewErrorCode::NoError) info = i;
    });
    dispatcher.RunPending();
    EXPECT_TRUE(info);
    return info.value_or(ReviewInfo{});
  }
  // Launches; returns a flag that turns true when the launch is done.
  std::shared_ptr<bool> Launch(ReviewInfo info) {
    // The callback holds its own share of the flag, as it may run long after this method has
    // returned.
    auto done = std::make_shared<bool>(false);
    client->LaunchReviewFlow(info, [done] { *done = true; });
    return done;
  }

  FixedReachability reachability{true};
  MainThreadDispatcher dispatcher;
  std::shared_ptr<LocalReviewService> service;
  std::unique_ptr<IReviewClient> client;
};

TEST_F(LocalReviewServiceTest, PreparationSucceedsOnlyWhenReachableAndAlwaysAnswersAfterTheCall) {
  Make({});
  for (const bool reachable : {true, false}) {
    SCOPED_TRACE(reachable);
    reachability.Set(reachable);
    // Stays empty until an answer arrives, which tells "not answered yet" apart from any error
    // code.
    std::optional<ReviewErrorCode> error;
    ReviewInfo info;
    client->RequestReviewFlow([&](ReviewErrorCode e, ReviewInfo i) {
      error = e;
      info = i;
    });
    EXPECT_FALSE(error) << "never inside the call";
    dispatcher.RunPending();
    EXPECT_EQ(error, reachable ? ReviewErrorCode::NoError : ReviewErrorCode::NetworkError);
    // A failed preparation hands over id 0; a usable flow has a nonzero id.
    EXPECT_EQ(info.id != 0, reachable);
  }
}

TEST_F(LocalReviewServiceTest, TheSheetStaysUntilThePlayerAnswersAndOnlySubmitSendsTheRating) {
  struct Case {
    const char* name;
    void (LocalReviewService::*answer)();
    std::optional<int> sent;
  };
  // Both cases pick four stars before answering, so the empty result for "not now" shows that a
  // chosen but unsubmitted rating is not recorded.
  const Case cases[] = {{"submit", &LocalReviewService::Submit, 4}, {"not now", &LocalReviewService::NotNow, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make({});
    const auto done = Launch(Prepared());
    ASSERT_TRUE(service->sheet());
    service->Submit();
    EXPECT_TRUE(service->sheet()) << "submit needs a star first";
    service->ChooseStars(4);
    EXPECT_EQ(service->sheet()->stars, 4);
    // Running the dispatcher with the sheet still open must not end the launch; only the answer
    // does.
    dispatcher.RunPending();
    EXPECT_FALSE(*done);

    ((*service).*c.answer)();
    EXPECT_FALSE(service->sheet());
    EXPECT_FALSE(*done) << "the launch ends on the main thread's next run";
    dispatcher.RunPending();
    EXPECT_TRUE(*done);
    EXPECT_EQ(service->lastSubmittedStars(), c.sent);
  }
}

TEST_F(LocalReviewServiceTest, TheStoreShowsNothingForASpentOrUnknownFlowOrOnceItsQuotaIsUsed) {
  // Both flows are prepared before the single allowed sheet is used up, so the second is valid in
  // itself and can be refused only because of the quota.
  Make({.showSheet = true, .sheetsPerRun = 1});
  const ReviewInfo first = Prepared();
  const ReviewInfo second = Prepared();
  const auto shown = Launch(first);
  service->NotNow();
  struct Case {
    const char* name;
    ReviewInfo info;
  };
  // The first flow was already launched, 999 was not handed out by either preparation, and the
  // second flow meets a quota of one already spent.
  const Case cases[] = {{"spent", first}, {"unknown", ReviewInfo{999}}, {"over quota", second}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto done = Launch(c.info);
    EXPECT_FALSE(service->sheet());
    dispatcher.RunPending();
    EXPECT_TRUE(*done) << "the flow still ends";
  }
  // The end of the first launch was still waiting when the loop began; the loop's first RunPending
  // delivered it.
  EXPECT_TRUE(*shown);
  EXPECT_EQ(service->sheetsShown(), 1);
}

TEST_F(LocalReviewServiceTest, WithoutASheetToShowALaunchEndsAtTheNextRun) {
  Make({.showSheet = false});
  const auto done = Launch(Prepared());
  EXPECT_FALSE(service->sheet());
  dispatcher.RunPending();
  EXPECT_TRUE(*done);
  EXPECT_EQ(service->sheetsShown(), 0);
}

TEST_F(LocalReviewServiceTest, AClientThatOutlivesTheServiceDoesNothing) {
  Make({});
  // Expects the client not to keep the service alive: both later calls are dropped along with
  // their callbacks, and running the dispatcher delivers nothing.
  service.reset();
  bool called = false;
  client->RequestReviewFlow([&](ReviewErrorCode, ReviewInfo) { called = true; });
  client->LaunchReviewFlow(ReviewInfo{1}, [&] { called = true; });
  dispatcher.RunPending();
  EXPECT_FALSE(called);
}

}  // namespace
