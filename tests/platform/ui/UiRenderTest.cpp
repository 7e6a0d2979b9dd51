#include <gtest/gtest.h>

#include <optional>

#include "UiFixture.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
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

  // The ink's bounds: the pixels brighter than half; all -1 when there are none.
  struct Ink {
    int minX = -1, maxX = -1, minY = -1, maxY = -1;
  };
  static Ink InkOf(const engine::Image& shot) {
    Ink ink;
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x) {
        const Rgba p = shot.At(x, y);
        if (p.r <= 128 && p.g <= 128 && p.b <= 128) continue;
        if (ink.minX < 0 || x < ink.minX) ink.minX = x;
        if (x > ink.maxX) ink.maxX = x;
        if (ink.minY < 0) ink.minY = y;
        ink.maxY = y;
      }
    return ink;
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

// Measured widths and drawn ones agree: wrapped lines stay inside the rectangle
// on screen, at every alignment, and they fill most of it.
TEST_F(UiRenderTest, WrappedLinesStayInsideTheRectangleAsDrawn) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto& label = Element("Label", canvas, {0, 0}, {200, 170}).gameObject().AddComponent<Text>();  // x 60..260
  label.text = "Wrapped words of every width: iiii WWWW mmmm llll, a quick brown fox jumps over the lazy dog.";
  label.wrap = true;
  label.overflow = TextOverflow::Truncate;
  for (const float size : {13.0f, 22.0f, 31.0f})
    for (const TextAlignment a : {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
      SCOPED_TRACE("size " + std::to_string(size) + ", alignment " + std::to_string(static_cast<int>(a)));
      label.fontSize = size;
      label.alignment = a;
      const Ink ink = InkOf(Shot());
      EXPECT_GE(ink.minX, 60);
      EXPECT_LE(ink.maxX, 259);
      EXPECT_GT(ink.maxX - ink.minX, 150) << "the lines use the width";
    }
}

// A scroll view's cell half out of its viewport: only the half inside shows,
// however far the content is scrolled.
TEST_F(UiRenderTest, AMaskedScrollViewDrawsOnlyWhatIsInsideItsViewport) {
  Canvas& canvas = MakeCanvas("Canvas");
  // The viewport: canvas x -50..50, y -50..50, that is pixels 110..210 by 40..140.
  RectTransform& viewport = Element("Viewport", canvas, {0, 0}, {100, 100});
  viewport.gameObject().AddComponent<RectMask>();
  auto& view = viewport.gameObject().AddComponent<ScrollView>();
  RectTransform& content = Element("Content", viewport, {0, 0}, {100, 300}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
  view.content = Ref<RectTransform>(content);
  // A cell 60 high whose top is 80 units down the content: y -30..-90, crossing the bottom edge.
  Element("Cell", content, {0, -80}, {100, 60}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}).gameObject().AddComponent<Image>().color =
      Color(1, 0, 0);
  const Ink ink = InkOf(Shot());
  EXPECT_EQ(ink.minY, 90 + 30) << "the cell's top";
  EXPECT_EQ(ink.maxY, 90 + 50 - 1) << "the viewport's bottom edge, not the cell's (pixel 180)";
  EXPECT_EQ(ink.minX, 110);
  EXPECT_EQ(ink.maxX, 209);

  view.ScrollBy({0, 60});  // the cell rises: y 30..-30, wholly inside
  Frame();
  const Ink inside = InkOf(Shot());
  EXPECT_EQ(inside.minY, 90 - 30);
  EXPECT_EQ(inside.maxY, 90 + 30 - 1);
}

// Nested masks let through only where both do; the mask's own image is not
// clipped by it; text is clipped like an image.
TEST_F(UiRenderTest, NestedMasksIntersectAndClipTextToo) {
  Canvas& canvas = MakeCanvas("Canvas");
  // Dark blue, below the ink threshold: x -100..20, y -60..60.
  Image& outer = ImageAt("Outer", canvas, {-40, 0}, {120, 120}, Color(0, 0, 0.4f));
  outer.gameObject().AddComponent<RectMask>();
  Image& inner = ImageAt("Inner", outer, {80, 0}, {120, 60}, Color(0, 0, 0, 0));  // x -20..100, y -30..30
  inner.gameObject().AddComponent<RectMask>();
  ImageAt("Red", inner, {0, 0}, {300, 300}, Color(1, 0, 0));
  const engine::Image shot = Shot();
  struct Probe {
    Vec2 at;
    Rgba want;
  };
  constexpr Rgba kBlue{0, 0, 102, 255};
  for (const Probe p : {Probe{{0, 0}, kRed}, Probe{{-15, 25}, kRed}, Probe{{-30, 0}, kBlue}, Probe{{40, 0}, kBlack},
                        Probe{{0, 40}, kBlue}, Probe{{0, -70}, kBlack}}) {
    SCOPED_TRACE("(" + std::to_string(p.at.x) + ", " + std::to_string(p.at.y) + ")");
    EXPECT_TRUE(Near(At(shot, p.at), p.want));
  }

  inner.gameObject().SetActive(false);
  auto& label = Element("Label", outer, {60, 0}, {300, 100}).gameObject().AddComponent<Text>();
  label.text = "MMMMMMMMMM";
  label.fontSize = 40;
  const Ink ink = InkOf(Shot());
  EXPECT_GE(ink.minX, 60);
  EXPECT_LE(ink.maxX, 160 + 20 - 1) << "the text runs on past the mask's right edge, unseen";
  EXPECT_GT(ink.maxX, 160) << "but shows up to it";
}

}  // namespace
}  // namespace ui_test
