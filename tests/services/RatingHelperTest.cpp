// The store review helper on the local review service: a prepared flow serves
// one rating of four or more; otherwise the store page opens.
#include "services/RatingHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformHarness.h"
#include "platform/services/LocalReviewService.h"

namespace {

using namespace services_game_test;
using Urls = std::vector<std::string>;

// The address expected for the default packageId of PlatformSetup; the test that sets another id
// spells out its own.
const std::string kStorePage = "https://store.example/store/apps/details?id=com.twinroll.game";

class RatingHelperTest : public ::testing::Test {
 protected:
  // RatingHelper keeps its state in statics, which outlive the engine. Without the reset, a
  // prepared flow or the request count would leak into the next test, and the check for requests()
  // equal to 1 depends on a fresh start.
  void TearDown() override { RatingHelper::Reset(); }

  engine::LocalReviewService& review() { return game.services().localReview(); }
  // The single step gives the request a frame in which to deliver its flow before the test goes
  // on.
  void Prepare() {
    RatingHelper::RequestReviewInfo(game.engine);
    game.Steps(1);
  }
  void Rate() {
    RatingHelper::Rate(game.engine);
    game.Steps(1);
  }

  PlatformHarness game{{.reviewSheet = true}};
};

TEST_F(RatingHelperTest, ARatingWithNoPreparedFlowOpensTheStorePage) {
  Rate();
  EXPECT_EQ(game.openedUrls, Urls{kStorePage});
  EXPECT_EQ(review().sheetsShown(), 0);
}

TEST_F(RatingHelperTest, APreparedFlowServesOneRatingAndTheNextOpensTheStorePage) {
  Prepare();
  Rate();
  EXPECT_TRUE(review().sheet());
  EXPECT_TRUE(game.openedUrls.empty());

  review().NotNow();
  game.Steps(1);  // the launch is over: the flow is used up
  Rate();
  EXPECT_EQ(game.openedUrls, Urls{kStorePage});
  EXPECT_EQ(review().sheetsShown(), 1);
}

// In the first half nothing was ever prepared, so rating falls back to the page. In the second
// half an offline request follows a good one and must not discard the flow in hand, so the URL
// list still has its one entry.
TEST_F(RatingHelperTest, AnUnreachableStoreLeavesThePreparedStateAsItWas) {
  game.reachability->Set(false);
  Prepare();
  Rate();
  EXPECT_EQ(game.openedUrls, Urls{kStorePage}) << "nothing was prepared";

  game.reachability->Set(true);
  Prepare();
  game.reachability->Set(false);
  Prepare();
  Rate();
  EXPECT_TRUE(review().sheet()) << "the flow prepared earlier is still at hand";
  EXPECT_EQ(game.openedUrls, Urls{kStorePage});
}

// The second flow arrives while the first one's sheet is up. The end of that launch may clear only
// the flow it used, not the newer one.
TEST_F(RatingHelperTest, APreparationThatEndsDuringALaunchIsKeptForTheNextOne) {
  Prepare();
  Rate();
  ASSERT_TRUE(review().sheet());
  Prepare();
  review().NotNow();
  game.Steps(1);
  Rate();
  EXPECT_TRUE(game.openedUrls.empty()) << "the second rating launched the newer flow";
}

TEST_F(RatingHelperTest, WithoutPlatformServicesNothingHappens) {
  engine::Engine bare;
  RatingHelper::RequestReviewInfo(bare);
  RatingHelper::Rate(bare);
  EXPECT_EQ(RatingHelper::requests(), 1);
}

// This test has no fixture, so it resets the helper itself. The space becomes %20, & becomes %26,
// = becomes %3D and / becomes %2F, while dots stay, so the id cannot add a second query parameter.
TEST(RatingHelperStorePageTest, TheIdentifierIsOneEncodedQueryValue) {
  PlatformHarness game{{.packageId = "com.twin roll&id=evil/../x"}};
  RatingHelper::Rate(game.engine);
  EXPECT_EQ(game.openedUrls, Urls{"https://store.example/store/apps/details?id=com.twin%20roll%26id%3Devil%2F..%2Fx"});
  RatingHelper::Reset();
}

}  // namespace
