#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace engine::test {
namespace {

// Where a label's ink lands, in world units.
struct InkBox {
  bool any = false;
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

class TextRenderTest : public RenderFixture {
 protected:
  TextLabel& Label(std::string text, Vec2 at, float size, TextAlignment alignment, Color color = Color::White()) {
    GameObject& go = scene.CreateGameObject("Label");
    go.transform().SetPosition(at);
    auto& l = go.AddComponent<TextLabel>();
    l.text = std::move(text);
    l.size = size;
    l.alignment = alignment;
    l.color = color;
    return l;
  }

  // Pixels clearly brighter than the navy background count as ink.
  static InkBox Ink(const Image& image) {
    const Viewport view{{}, 5.0f, image.width, image.height};
    InkBox box;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const Rgba c = image.At(x, y);
        if (c.r < 100 && c.g < 100) continue;
        const Vec2 w = view.PixelToWorld({x + 0.5f, y + 0.5f});
        box = {true, std::min(box.minX, w.x), std::max(box.maxX, w.x), std::min(box.minY, w.y), std::max(box.maxY, w.y)};
      }
    return box;
  }
};

TEST_F(TextRenderTest, AlignmentPlacesTheTextAgainstItsAnchor) {
  struct Case {
    const char* name;
    TextAlignment alignment;
    float minX, maxX;  // the ink lies within
  };
  // Anchored at x = 2; "Twin" at 2 units per em is about 4.5 units wide.
  const std::vector<Case> cases = {
      {"left: starts at the anchor", TextAlignment::Left, 2.0f, 7.5f},
      {"centre: straddles it", TextAlignment::Center, -1.0f, 5.0f},
      {"right: ends at it", TextAlignment::Right, -3.5f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLabel& label = Label("Twin", {2, 0}, 2.0f, c.alignment);
    const InkBox ink = Ink(Shot());
    ASSERT_TRUE(ink.any);
    EXPECT_GE(ink.minX, c.minX);
    EXPECT_LE(ink.maxX, c.maxX);
    EXPECT_GT(ink.maxX - ink.minX, 3.0f);  // the text is sized in world units, not pixels
    EXPECT_LT(ink.maxX - ink.minX, 5.5f);
    EXPECT_GT(ink.minY, -1.3f);            // centred vertically on the anchor
    EXPECT_LT(ink.maxY, 1.3f);
    label.gameObject().SetActive(false);
  }
}

TEST_F(TextRenderTest, TextIsTintedByItsColourAndSortedWithSprites) {
  Label("MMMM", {0, 0}, 2.0f, TextAlignment::Center, Color(0, 1, 0)).sortingOrder = 1;
  Sprite({-6, 0}, {2, 2}, Color(1, 1, 1)).sortingOrder = 2;  // covers nothing of the text
  const Image shot = Shot();
  int green = 0, other = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 60; x < shot.width; ++x) {
      const Rgba c = shot.At(x, y);
      if (c.g > 200 && c.r < 40) ++green;
      if (c.r > 40) ++other;
    }
  EXPECT_GT(green, 50);
  EXPECT_EQ(other, 0);

  // A sprite on a higher order hides the text beneath it.
  Sprite({0, 0}, {12, 4}, Color(1, 0, 0)).sortingOrder = 2;
  EXPECT_TRUE(Near(At(Shot(), {0, 0}), kRed));
  for (int x = 60; x < 140; ++x) EXPECT_FALSE(Shot().At(x, 50).g > 100) << x;
}

TEST_F(TextRenderTest, EmptyOrInvisibleTextDrawsNothing) {
  Label("", {0, 0}, 2.0f, TextAlignment::Center);
  Label("Hidden", {0, 0}, 2.0f, TextAlignment::Center, Color(1, 1, 1, 0));
  Label("Tiny", {0, 0}, 0.0f, TextAlignment::Center);
  EXPECT_FALSE(Ink(Shot()).any);
}

}  // namespace
}  // namespace engine::test
