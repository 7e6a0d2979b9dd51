#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace engine::test {
namespace {

// Patterns use blocks of 4x4 texels per cell, so filtering never mixes colours
// at the middle of a cell.
constexpr int kCell = 4;

class TexturedSpriteTest : public RenderFixture {
 protected:
  TexturedSpriteTest() {
    // 5x5 cells at 2 cells per unit: a 2.5-unit square, a half-unit red rim around green.
    AddPattern("test/rim", 5 * kCell, 5 * kCell, 2.0f * kCell,
               [](int x, int y) { return x < kCell || y < kCell || x >= 4 * kCell || y >= 4 * kCell ? kRed : kGreen; },
               {kCell, kCell, kCell, kCell});
    // One row of 6 cells: blue, then red, green (the repeating middle), then blue.
    AddPattern("test/stripes", 4 * kCell, kCell, 2.0f * kCell,
               [](int x, int) { return x < kCell || x >= 3 * kCell ? kBlue : x < 2 * kCell ? kRed : kGreen; },
               {kCell, 0, kCell, 0});
    AddPattern("test/halves", 2 * kCell, 2 * kCell, 2.0f * kCell, [](int x, int) { return x < kCell ? kWhite : kGreen; });
  }

  SpriteRenderer& Textured(const char* name, Vec2 at = {}) {
    SpriteRenderer& s = Sprite(at, {1, 1}, Color::White());
    s.sprite = name;
    return s;
  }
};

TEST_F(TexturedSpriteTest, SimpleSpriteShowsItsPictureAtItsNaturalSizeTintedAndFlipped) {
  SpriteRenderer& s = Textured("test/halves", {2, 0});  // 1x1 unit: white left half, green right half
  s.color = Color(1, 0, 0);
  Image shot = Shot();
  EXPECT_TRUE(Near(At(shot, {1.75f, 0}), kRed));  // white tinted red
  EXPECT_TRUE(Near(At(shot, {2.25f, 0}), Rgba{0, 0, 0, 255}));  // green tinted red is black
  EXPECT_TRUE(Near(At(shot, {2.7f, 0}), kNavy));  // the size is the picture's, not `size`
  EXPECT_EQ(s.DrawnSize().x, 1.0f);

  s.color = Color::White();
  s.flipX = true;
  shot = Shot();
  EXPECT_TRUE(Near(At(shot, {1.75f, 0}), kGreen));
  EXPECT_TRUE(Near(At(shot, {2.25f, 0}), kWhite));
}

TEST_F(TexturedSpriteTest, ATurnedSpriteShowsItsPictureTurned) {
  // White left half, green right half; the white half goes where the turn takes the left.
  const struct {
    float degrees;
    Vec2 white, green;  // offsets from the centre
  } cases[] = {
      {90.0f, {0.0f, -0.25f}, {0.0f, 0.25f}},   // a quarter turn: edges axis-aligned again
      {180.0f, {0.25f, 0.0f}, {-0.25f, 0.0f}},
      {270.0f, {0.0f, 0.25f}, {0.0f, -0.25f}},
      {45.0f, {-0.18f, -0.18f}, {0.18f, 0.18f}},
  };
  SpriteRenderer& s = Textured("test/halves", {2, 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    s.transform().SetLocalRotation(c.degrees);
    const Image shot = Shot();
    EXPECT_TRUE(Near(At(shot, Vec2{2, 0} + c.white), kWhite));
    EXPECT_TRUE(Near(At(shot, Vec2{2, 0} + c.green), kGreen));
  }
}

TEST_F(TexturedSpriteTest, SlicedBordersKeepTheirWidthAtAnySize) {
  struct Probe {
    Vec2 at;
    Rgba color;
  };
  struct Case {
    const char* name;
    SpriteDrawMode mode;
    Vec2 size;   // Sliced: the drawn size
    Vec2 scale;  // Simple: how the picture is stretched instead
    std::vector<Probe> probes;
  };
  // The rim is half a unit thick at the picture's own size.
  const std::vector<Case> cases = {
      {"sliced 6x4", SpriteDrawMode::Sliced, {6, 4}, {1, 1},
       {{{-2.75f, 0}, kRed}, {{-2.25f, 0}, kGreen}, {{0, 1.75f}, kRed}, {{0, 1.25f}, kGreen}, {{0, 0}, kGreen},
        {{3.2f, 0}, kNavy}}},
      {"sliced 16x8", SpriteDrawMode::Sliced, {16, 8}, {1, 1},
       {{{-7.75f, 0}, kRed}, {{-7.25f, 0}, kGreen}, {{0, 3.75f}, kRed}, {{0, 3.25f}, kGreen}, {{7.75f, -3.75f}, kRed}}},
      {"simple stretched to 16x8 thickens the rim", SpriteDrawMode::Simple, {1, 1}, {6.4f, 3.2f},
       {{{-7.25f, 0}, kRed}, {{0, 3.25f}, kRed}, {{0, 0}, kGreen}}},
      {"smaller than its borders: all rim", SpriteDrawMode::Sliced, {0.8f, 0.8f}, {1, 1},
       {{{-0.2f, 0.2f}, kRed}, {{0.2f, -0.2f}, kRed}, {{0.6f, 0}, kNavy}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& s = Textured("test/rim");
    s.drawMode = c.mode;
    s.size = c.size;
    s.transform().SetLocalScale({c.scale.x, c.scale.y, 1});
    const Image shot = Shot();
    for (const Probe& p : c.probes) EXPECT_TRUE(Near(At(shot, p.at), p.color)) << "at " << p.at.x << "," << p.at.y;
    s.gameObject().SetActive(false);
  }
}

TEST_F(TexturedSpriteTest, TiledRepeatsTheMiddleAtItsNaturalSizeWhereSlicedStretchesIt) {
  // 7 units wide: half-unit blue ends around a 6-unit middle. Tiled, the
  // 1-unit red|green middle repeats six times; sliced, it is stretched once.
  SpriteRenderer& tiled = Textured("test/stripes", {0, 2});
  tiled.drawMode = SpriteDrawMode::Tiled;
  tiled.size = {7, 1};
  SpriteRenderer& sliced = Textured("test/stripes", {0, -2});
  sliced.drawMode = SpriteDrawMode::Sliced;
  sliced.size = {7, 1};
  struct Probe {
    float x;
    Rgba tiled, sliced;
  };
  const Probe probes[] = {{-3.25f, kBlue, kBlue},  {-2.75f, kRed, kRed},     {-2.25f, kGreen, kRed},
                          {-1.75f, kRed, kRed},    {1.75f, kGreen, kGreen},    {2.75f, kGreen, kGreen},
                          {3.25f, kBlue, kBlue}};
  const Image shot = Shot();
  for (const Probe& p : probes) {
    EXPECT_TRUE(Near(At(shot, {p.x, 2}), p.tiled)) << "tiled at " << p.x;
    EXPECT_TRUE(Near(At(shot, {p.x, -2}), p.sliced)) << "sliced at " << p.x;
  }
}

TEST_F(TexturedSpriteTest, AnUnknownSpriteFallsBackToItsFlatShape) {
  SpriteRenderer& s = Sprite({0, 0}, {2, 2}, Color(1, 0, 0));
  s.sprite = "no/such/picture";
  const Image shot = Shot();
  EXPECT_TRUE(Near(At(shot, {0.9f, 0.9f}), kRed));
  EXPECT_TRUE(Near(At(shot, {1.2f, 0}), kNavy));
}

}  // namespace
}  // namespace engine::test
