// The review service, the URL opener and the store listing as the game's
// rating helper uses them: a flow prepared at a level start and launched at a
// rating of four or more, the store page when no flow is at hand.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/services/IReviewClient.h"
#include "platform/services/LocalReviewService.h"

namespace {

using namespace services_test;

class GameStyleRater {
 public:
  explicit GameStyleRater(PlatformServices& services) : services_(services) {}

  void RequestReviewInfo() {
    reviewManager_ = services_.CreateReviewClient();
    reviewManager_->RequestReviewFlow([this](ReviewErrorCode error, ReviewInfo info) {
      if (error == ReviewErrorCode::NoError) playReviewInfo_ = info;
    });
  }
  void Rate() {
    if (playReviewInfo_)
      ShowInAppReview();
    else
      services_.urlOpener().OpenUrl(services_.storeListing().PageUrl());
  }

 private:
  void ShowInAppReview() {
    reviewManager_->LaunchReviewFlow(*playReviewInfo_, [this] { playReviewInfo_.reset(); });
  }

  PlatformServices& services_;
  std::unique_ptr<IReviewClient> reviewManager_;
  std::optional<ReviewInfo> playReviewInfo_;
};

const std::string kStorePage = "https://store.example/store/apps/details?id=com.twinroll.game";

class ReviewFlowTest : public ::testing::Test {
 protected:
  ServicesHarness game{HarnessOptions{.windowed = true}};
  GameStyleRater rater{game.services()};
};

TEST_F(ReviewFlowTest, ARatingBeforeAnyPreparedFlowOpensTheStorePage) {
  rater.Rate();
  EXPECT_EQ(game.openedUrls, std::vector<std::string>{kStorePage});
}

TEST_F(ReviewFlowTest, APreparedFlowServesOneRatingAndTheNextOpensTheStorePage) {
  rater.RequestReviewInfo();
  game.Steps(1);
  rater.Rate();
  ASSERT_TRUE(game.services().localReview().sheet()) << "the in-app flow shows the local sheet";
  EXPECT_TRUE(game.openedUrls.empty());

  game.Steps(1);
  Input(game.engine).Push(InputEvent::KeyChange(Key::Escape, true));
  Input(game.engine).Push(InputEvent::KeyChange(Key::Escape, false));
  game.Steps(2);  // the sheet closes; the launch's end clears the prepared flow
  EXPECT_FALSE(game.services().localReview().sheet());
  rater.Rate();
  EXPECT_EQ(game.openedUrls, std::vector<std::string>{kStorePage});
}

TEST_F(ReviewFlowTest, AFailedPreparationLeavesTheStorePageAsTheWay) {
  game.reachability->Set(false);
  rater.RequestReviewInfo();
  game.Steps(1);
  rater.Rate();
  EXPECT_FALSE(game.services().localReview().sheet());
  EXPECT_EQ(game.openedUrls, std::vector<std::string>{kStorePage});
}

}  // namespace
