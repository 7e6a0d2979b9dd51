// The rating prompt: the stars it lights and what a rating does.
#include <gtest/gtest.h>

#include <vector>

#include "MenuPopupFixture.h"
#include "platform/ui/Slider.h"
#include "player/UserDataController.h"
#include "services/RatingHelper.h"
#include "ui/popups/RatingPopup.h"

namespace popups_test {
namespace {

// Builds the rating popup by hand and assigns it to the menu's manager, so the tests open it
// through the same show operation the menu uses.
class RatingPopupTest : public MenuPopupFixture {
 protected:
  RatingPopupTest() : popup(Popup<RatingPopup>("Rating")) {
    popup.slider = &Element("Slider", canvas, {0, 0}, {500, 100}).gameObject().AddComponent<engine::ui::Slider>();
    popup.slider->maxValue = 5;
    popup.rateButton = &MakeButton("Rate");
    popup.laterButton = &MakeButton("Later");
    for (int i = 0; i < RatingPopup::kStars; ++i) {
      GameObject& star = Element("Star", canvas, {0, 0}, {10, 10}).gameObject();
      // A star is lit when its object is active, so all of them start inactive and Lit() reads
      // that state back in order from the first star.
      star.SetActive(false);
      popup.on.emplace_back(&star);
    }
    menu.ratingPopup = &popup;
  }
  // The helper's state is static and would otherwise carry over into the next test.
  ~RatingPopupTest() override { RatingHelper::Reset(); }

  std::vector<bool> Lit() const {
    std::vector<bool> lit;
    for (const auto& star : popup.on) lit.push_back(star->activeSelf());
    return lit;
  }

  RatingPopup& popup;
};

TEST_F(RatingPopupTest, AWholeValueLightsExactlyThatManyStars) {
  menu.ShowRatingPopup();
  // The values fall from 5 to 0 and then rise to 4, so stars are switched off as well as on: from
  // 5 to 3, the last two must go out.
  const struct {
    float value;
    std::vector<bool> lit;
  } cases[] = {
      {5, {true, true, true, true, true}},  {3, {true, true, true, false, false}},
      {1, {true, false, false, false, false}}, {0, {false, false, false, false, false}},
      {4, {true, true, true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    popup.slider->SetValue(c.value);
    EXPECT_EQ(Lit(), c.lit);
  }
}

TEST_F(RatingPopupTest, EveryRatingMarksTheGameRatedAndFourStarsOrMoreAlsoOpenTheReview) {
  // Three and four stars lie on either side of the limit for a review. Zero stars still counts as
  // a rating.
  const struct {
    float stars;
    bool review;
  } cases[] = {{3, false}, {4, true}, {5, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    // Clears the rating of the previous row; without this, IsRating would be true before the
    // button is pressed.
    UserDataController::Reset();
    openedUrls.clear();
    menu.ShowRatingPopup();
    popup.slider->SetValue(c.stars);
    popup.rateButton->onClick.Invoke();
    Frames(kAnimationFrames);
    EXPECT_TRUE(UserDataController::IsRating());
    EXPECT_EQ(openedUrls.size(), c.review ? 1u : 0u) << "the store page is the review without a prepared flow";
    EXPECT_FALSE(Active(popup));
  }
}

TEST_F(RatingPopupTest, LaterClosesWithoutRating) {
  menu.ShowRatingPopup();
  // Five stars would open the review if rated, so an empty list of opened pages shows that leaving
  // this way ignores the slider.
  popup.slider->SetValue(5);
  popup.laterButton->onClick.Invoke();
  Frames(kAnimationFrames);
  EXPECT_FALSE(Active(popup));
  EXPECT_FALSE(UserDataController::IsRating());
  EXPECT_TRUE(openedUrls.empty());
}

}  // namespace
}  // namespace popups_test
