/*
 * Draws canvases into a small picture and compares single pixels, or the bounds of the drawn text,
 * with what layout, order, fading and material should give. Tests build their elements, then call
 * Shot, which steps a frame and takes the picture, so a change made afterwards needs another Shot.
 * At reads a picture by canvas position and Near compares colours with a small tolerance.
 */
#include <gtest/gtest.h>

#include <optional>

#include "UiFixture.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace ui_test {
namespace {

// Pictures of a 320x180 screen (no camera: a black background) with canvases
// at one pixel per unit, so canvas (x, y) is pixel (160 + x, 90 - y).
class UiRenderTest : public UiFixture {
 protected:
  UiRenderTest() { Resize(320, 180); }

  engine::Image Shot() {
    // Steps once so that changes made since the last frame are in the picture.
    Frame();
    std::string error;
    std::optional<engine::Image> image = Screenshot(engine, 320, 180, error);
    EXPECT_TRUE(image.has_value()) << error;
    // On failure the expectation above has already reported the error; a picture of the same size
    // keeps the pixel reads that follow within bounds.
    return image ? *image : engine::Image(320, 180);
  }
  static Rgba At(const engine::Image& image, Vec2 canvas) {
    return image.At(static_cast<int>(160 + canvas.x), static_cast<int>(90 - canvas.y));
  }
  // Allows a difference of 3 per channel for rounding and leaves alpha out of the comparison.
  static ::testing::AssertionResult Near(Rgba got, Rgba want) {
    auto close = [](int a, int b) { return a - b <= 3 && b - a <= 3; };
    if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") is not ("
                                         << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
  }

  static constexpr Rgba kBlack{0, 0, 0, 255};
  static constexpr Rgba kRed{255, 0, 0, 255};
  static constexpr Rgba kGreen{0, 255, 0, 255};
};

TEST_F(UiRenderTest, AnImageFillsItsRectangleWhereItsAnchorsPutIt) {
  Canvas& canvas = MakeCanvas("Canvas");
  // Anchored and pivoted at the top left, 10 units in from both edges, it covers pixels 10 to 70
  // across and 10 to 50 down. The four probes lie about two pixels inside or outside those edges.
  RectTransform& corner = Element("Corner", canvas, {10, -10}, {60, 40}, {0, 1}, {0, 1}, {0, 1});
  corner.gameObject().AddComponent<Image>().color = Color(1, 0, 0);
  const engine::Image shot = Shot();
  EXPECT_TRUE(Near(shot.At(12, 12), kRed));
  EXPECT_TRUE(Near(shot.At(68, 48), kRed));
  EXPECT_TRUE(Near(shot.At(72, 30), kBlack));
  EXPECT_TRUE(Near(shot.At(30, 52), kBlack));
}

TEST_F(UiRenderTest, CanvasOrderThenHierarchyDecideWhatIsOnTop) {
  Canvas& a = MakeCanvas("A", 1);
  Canvas& b = MakeCanvas("B", 0);
  ImageAt("Red", a, {-20, 0}, {100, 100}, Color(1, 0, 0));
  Image& green = ImageAt("Green", b, {20, 0}, {100, 100}, Color(0, 1, 0));
  ImageAt("Dot", green, {0, 0}, {10, 10}, Color(1, 1, 1));  // a child draws over its parent
  // Red spans x from -70 to 30 and green from -30 to 70, so x = 0 is in both. A y of 20 stays
  // clear of the white dot, which reaches only 5 units from green's middle.
  EXPECT_TRUE(Near(At(Shot(), {0, 20}), kRed));
  b.sortingOrder = 2;
  const engine::Image after = Shot();
  EXPECT_TRUE(Near(At(after, {0, 20}), kGreen));
  EXPECT_TRUE(Near(At(after, {20, 0}), Rgba{255, 255, 255, 255}));
}

TEST_F(UiRenderTest, GroupsFadeAndDisabledCanvasesHide) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& panel = ImageAt("Panel", canvas, {-60, 0}, {80, 80}, Color(1, 0, 0));
  panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Canvas& hidden = MakeCanvas("Hidden");
  ImageAt("Green", hidden, {60, 0}, {80, 80}, Color(0, 1, 0));
  hidden.SetEnabled(false);
  const engine::Image shot = Shot();
  // Half of 255 over the black background is about 128.
  EXPECT_TRUE(Near(At(shot, {-60, 0}), Rgba{128, 0, 0, 255}));
  EXPECT_TRUE(Near(At(shot, {60, 0}), kBlack));
}

TEST_F(UiRenderTest, GrayscaleMaterialDrawsInShadesOfGrey) {
  Canvas& canvas = MakeCanvas("Canvas");
  ImageAt("Red", canvas, {0, 0}, {80, 80}, Color(1, 0, 0)).material = Material::Grayscale;
  // 76 is about 0.299 of 255, the usual weight of red in luma.
  EXPECT_TRUE(Near(At(Shot(), {0, 0}), Rgba{76, 76, 76, 255}));
}

// ui/rounded keeps 20-unit corners at any size: the corner pixel stays empty
// while the middle of the top edge is filled.
TEST_F(UiRenderTest, SlicedImagesKeepTheirCorners) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& box = ImageAt("Box", canvas, {0, 0}, {300, 120}, Color(1, 0, 0));
  box.sprite = "ui/rounded";
  box.drawMode = SpriteDrawMode::Sliced;
  const engine::Image shot = Shot();
  // The box reaches -150 and 60, so this point is 2 units in from both edges. The corner's circle
  // is centred at (-130, 40), about 25 units away and beyond its radius of 20.
  EXPECT_TRUE(Near(At(shot, {-148, 58}), kBlack));
  EXPECT_TRUE(Near(At(shot, {0, 58}), kRed));
  EXPECT_TRUE(Near(At(shot, {-148, 0}), kRed));
}

TEST_F(UiRenderTest, TextIsPlacedByItsAlignmentInsideItsRectangle) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto& text = Element("Label", canvas, {0, 0}, {300, 160}).gameObject().AddComponent<Text>();
  text.text = "MMM";
  text.fontSize = 40;
  struct Case {
    TextAlignment alignment;
    VerticalAlignment vertical;
    int minX, maxX, minY, maxY;  // pixels the ink must stay within
  };
  // The 300x160 rectangle covers pixels 10 to 310 across and 10 to 170 down. The first two cases
  // hold the ink against opposite corners of it, the third around the middle at (160, 90).
  const Case cases[] = {
      {TextAlignment::Left, VerticalAlignment::Top, 10, 120, 10, 60},
      {TextAlignment::Right, VerticalAlignment::Bottom, 200, 310, 120, 170},
      {TextAlignment::Center, VerticalAlignment::Middle, 100, 220, 60, 120},
  };
  for (const Case& c : cases) {
    text.alignment = c.alignment;
    text.verticalAlignment = c.vertical;
    const engine::Image shot = Shot();
    // Starts inside out so that the first ink pixel sets all four bounds. With no ink at all, the
    // width check below fails, as -1 - 320 is not above 60.
    int minX = 320, maxX = -1, minY = 180, maxY = -1;
    for (int y = 0; y < 180; ++y)
      for (int x = 0; x < 320; ++x)
        if (shot.At(x, y).r > 128) minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    EXPECT_GE(minX, c.minX);
    EXPECT_LE(maxX, c.maxX);
    EXPECT_GE(minY, c.minY);
    EXPECT_LE(maxY, c.maxY);
    EXPECT_GT(maxX - minX, 60) << "40 units per em: three Ms are wide";
  }
}

}  // namespace
}  // namespace ui_test
