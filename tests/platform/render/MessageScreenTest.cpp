#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/render/Screenshot.h"

namespace engine {
namespace {

// The screen a window shows instead of a scene that failed to load.
TEST(MessageScreenTest, ShowsTheWholeMessageWrappedInsideThePicture) {
  std::string error;
  const std::string longWord(40, 'W');  // wider than the picture at this size: shrunk to fit
  const std::optional<Image> shot =
      MessageScreenshot("Level7.json: object 'Door'\n" + longWord + " and some more words", 640, 360, error);
  ASSERT_TRUE(shot.has_value()) << error;
  const Image& image = *shot;

  int inkTop = image.height, inkBottom = -1, inkLeft = image.width, inkRight = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y).g > 128) {
        inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
        inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
      }
  ASSERT_GE(inkBottom, 0) << "no text drawn";
  EXPECT_GT(inkLeft, 0);
  EXPECT_LT(inkRight, image.width - 1);
  EXPECT_GT(inkBottom - inkTop, 2 * 360 / 28);  // more than one line
  EXPECT_EQ(image.At(0, 0), image.At(639, 359));  // a plain background around it
  EXPECT_LT(image.At(0, 0).g, 64);
}

}  // namespace
}  // namespace engine
