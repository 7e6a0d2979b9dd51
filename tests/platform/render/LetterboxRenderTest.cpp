// A portrait window shows the game in its 4:3 game area, centred, with bars
// in the backdrop colour above and below.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "RenderFixture.h"
#include "platform/render/GameArea.h"

namespace engine::test {
namespace {

using LetterboxRenderTest = RenderFixture;

TEST_F(LetterboxRenderTest, APortraitWindowHasTheGameInItsAreaAndBarsInTheBackdropColour) {
  Sprite({0, 0}, {100, 100}, Color::Hex(0xFF0000));    // the whole view
  Sprite({0, 4.5f}, {100, 1}, Color::Hex(0x00FF00));  // a strip along the view's top edge
  std::string error;
  const std::optional<Image> image = WindowScreenshot(engine, 100, 200, error);
  ASSERT_TRUE(image) << error;
  const Image& shot = *image;
  const GameArea area = GameArea::Of(100, 200);
  ASSERT_EQ(area.y, 62);
  ASSERT_EQ(area.height, 75);
  EXPECT_EQ(shot.At(50, 5), kNavy) << "the bar above";
  EXPECT_EQ(shot.At(50, area.y - 1), kNavy);
  EXPECT_EQ(shot.At(50, area.y + 1), kGreen) << "the view's top edge starts the game area";
  EXPECT_EQ(shot.At(50, area.y + 37), kRed);
  EXPECT_EQ(shot.At(50, area.y + area.height), kNavy) << "the bar below";
  EXPECT_EQ(shot.At(50, 195), kNavy);
}

}  // namespace
}  // namespace engine::test
