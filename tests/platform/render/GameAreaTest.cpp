// The part of a window the game is drawn in: all of it from 4:3 wide on, the
// widest centred 4:3 band of a narrower one.
#include "platform/render/GameArea.h"

#include <gtest/gtest.h>

namespace {

using engine::GameArea;

TEST(GameAreaTest, NarrowerThanFourByThreeIsLetterboxedToTheWidestFourByThreeBand) {
  struct Case {
    int width, height;
    GameArea area;
  };
  for (const Case& c : {Case{1280, 720, {0, 0, 1280, 720}}, Case{800, 600, {0, 0, 800, 600}},
                        Case{2560, 1080, {0, 0, 2560, 1080}}, Case{320, 180, {0, 0, 320, 180}},
                        Case{600, 1000, {0, 275, 600, 450}}, Case{1000, 1000, {0, 125, 1000, 750}},
                        Case{799, 600, {0, 0, 799, 599}}, Case{0, 0, {0, 0, 0, 0}}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const GameArea a = GameArea::Of(c.width, c.height);
    EXPECT_EQ(a.x, c.area.x);
    EXPECT_EQ(a.y, c.area.y);
    EXPECT_EQ(a.width, c.area.width);
    EXPECT_EQ(a.height, c.area.height);
  }
}

}  // namespace
