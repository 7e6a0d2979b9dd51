#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/LineRenderer.h"

namespace engine::test {
namespace {

// A renderer of the screen pass, as the interface toolkit will write them: a
// square in pixels, y down from the top-left corner.
class ScreenSquare : public Renderer2D {
  TR_COMPONENT(ScreenSquare)

 public:
  Vec2 topLeft;
  float side = 20.0f;

  RenderSpace space() const override { return RenderSpace::Screen; }
  void Emit(DrawList& out, const RenderView& view) const override {
    EXPECT_EQ(view.space, RenderSpace::Screen);
    const Vec2 corners[4] = {topLeft, topLeft + Vec2{side, 0}, topLeft + Vec2{side, side}, topLeft + Vec2{0, side}};
    std::vector<Vec2> outline(std::begin(corners), std::end(corners));
    out.ConvexFill(outline, color, material);
  }
};

using RenderOrderTest = RenderFixture;

TEST_F(RenderOrderTest, LayersOrderEveryKindOfRendererTogether) {
  // A green line across a red sprite; the line's layer decides which shows.
  SpriteRenderer& sprite = Sprite({0, 0}, {4, 4}, Color(1, 0, 0));
  auto& line = Object({}).AddComponent<LineRenderer>();
  line.positions = {{-5, 0, 0}, {5, 0, 0}};
  line.width = 1.0f;
  line.color = Color(0, 1, 0);
  struct Case {
    int spriteLayer, lineLayer, spriteOrder, lineOrder;
    Rgba atCentre;
  };
  const Case cases[] = {{0, 1, 5, 0, kGreen}, {1, 0, 0, 5, kRed}, {0, 0, 1, 0, kRed}, {0, 0, 0, 0, kGreen}};
  for (const Case& c : cases) {
    sprite.sortingLayer = c.spriteLayer, line.sortingLayer = c.lineLayer;
    sprite.sortingOrder = c.spriteOrder, line.sortingOrder = c.lineOrder;
    EXPECT_TRUE(Near(At(Shot(), {0, 0}), c.atCentre)) << c.spriteLayer << "/" << c.lineLayer;
  }
}

TEST_F(RenderOrderTest, TheScreenPassDrawsInPixelsOverTheWorldInItsOwnOrder) {
  SpriteRenderer& world = Sprite({0, 0}, {30, 20}, Color(0, 1, 0));
  world.sortingLayer = 100;
  auto& first = Object({}).AddComponent<ScreenSquare>();
  first.topLeft = {10, 10};
  first.color = Color(1, 0, 0);
  first.sortingLayer = -100;
  auto& second = Object({}).AddComponent<ScreenSquare>();
  second.topLeft = {20, 20};
  second.color = Color(0, 0, 1);
  second.sortingLayer = -100;
  second.sortingOrder = -1;  // under the first, where they overlap

  Image shot = Shot();
  EXPECT_TRUE(Near(shot.At(12, 12), kRed));
  EXPECT_TRUE(Near(shot.At(25, 25), kRed));
  EXPECT_TRUE(Near(shot.At(35, 35), kBlue));
  EXPECT_TRUE(Near(shot.At(45, 45), kGreen));

  // Without a camera the world is black, the interface still shows.
  camera->SetEnabled(false);
  shot = Shot();
  EXPECT_TRUE(Near(shot.At(12, 12), kRed));
  EXPECT_TRUE(Near(shot.At(45, 45), Rgba{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::test
