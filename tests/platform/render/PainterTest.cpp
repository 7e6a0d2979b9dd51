#include "platform/render/art/Painter.h"

#include <gtest/gtest.h>

namespace engine::art {
namespace {

// A 2x2-unit picture at 10 pixels per unit: pixel (x, y) covers world
// x in [x / 10 - 1, (x + 1) / 10 - 1], y down from 1.
uint8_t Alpha(const Texture& t, int x, int y) { return t.image.At(x, y).a; }

TEST(PainterTest, EdgesArePartlyCoveredInsideFullAndOutsideEmpty) {
  Painter p({2.0f, 2.0f}, 10.0f);
  p.Circle({}, 0.55f, Fill::Solid(Color(1, 0, 0)));
  const Texture t = p.Finish();
  EXPECT_EQ(t.image.width, 20);
  EXPECT_EQ(Alpha(t, 10, 10), 255);
  EXPECT_EQ(Alpha(t, 0, 0), 0);
  // The pixel centred 0.55 from the middle is cut through its middle.
  const uint8_t edge = Alpha(t, 15, 10);  // centre at x = 0.55
  EXPECT_GT(edge, 90);
  EXPECT_LT(edge, 165);
  EXPECT_EQ(t.image.At(10, 10).r, 255);
}

TEST(PainterTest, AtopPaintsOnlyOverPaintAndCutErases) {
  Painter p({2.0f, 2.0f}, 10.0f);
  p.Rect({-1, -1}, {0, 1}, Fill::Solid(Color(1, 0, 0)));    // the left half
  p.Rect({-1, 0}, {1, 1}, Fill::Solid(Color(0, 1, 0)).Atop());  // the top half, atop
  p.Rect({-0.5f, -0.5f}, {0, 0}, Fill::Cut());
  const Texture t = p.Finish();
  EXPECT_EQ(t.image.At(2, 2), (Rgba{0, 255, 0, 255}));   // top left: green over red
  EXPECT_EQ(Alpha(t, 15, 2), 0);                         // top right: nothing to paint atop
  EXPECT_EQ(t.image.At(2, 17), (Rgba{255, 0, 0, 255}));  // bottom left: red
  EXPECT_EQ(Alpha(t, 7, 12), 0);                         // the cut
}

TEST(PainterTest, GradientsRunBetweenTheirEnds) {
  Painter p({2.0f, 2.0f}, 10.0f);
  p.Flood(Fill::Vertical(1.0f, Color(1, 1, 1), -1.0f, Color(0, 0, 0)));
  const Texture t = p.Finish();
  EXPECT_GT(t.image.At(5, 0).r, 240);
  EXPECT_LT(t.image.At(5, 19).r, 15);
  EXPECT_NEAR(t.image.At(5, 10).r, 121, 8);
}

}  // namespace
}  // namespace engine::art
