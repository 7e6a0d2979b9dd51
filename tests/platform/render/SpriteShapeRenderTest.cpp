/*
 * Draws one L-shaped cover and probes points in its arms, in its notch and around it. The concave
 * outline matters, because a filler meant for convex shapes would spill into the notch. Further
 * cases check fading, the edge line and a repeating fill texture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RenderFixture.h"
#include "platform/render/SpriteShapeRenderer.h"

namespace engine::test {
namespace {

class SpriteShapeRenderTest : public RenderFixture {
 protected:
  // An L: a bar along the bottom and a post up the left, open at the top right.
  SpriteShapeRenderer& LShape(bool clockwise = false) {
    auto& shape = Object({}, "Cover").AddComponent<SpriteShapeRenderer>();
    shape.points = {{-4, -3}, {4, -3}, {4, -1}, {-2, -1}, {-2, 3}, {-4, 3}};
    // The points above run counter-clockwise with y up; reversing them gives the same outline with
    // the other winding.
    if (clockwise) std::reverse(shape.points.begin(), shape.points.end());
    shape.color = Color(1, 0, 0);
    return shape;
  }
};

TEST_F(SpriteShapeRenderTest, FillsAConcaveOutlineOfEitherWinding) {
  for (bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
    SpriteShapeRenderer& shape = LShape(clockwise);
    const Image shot = Shot();
    for (Vec2 inside : {Vec2{0, -2}, Vec2{3.8f, -1.2f}, Vec2{-3, 2}, Vec2{-2.2f, 2.8f}})
      EXPECT_TRUE(Near(At(shot, inside), kRed)) << inside.x << "," << inside.y;
    // (0, 1) and (-1.8, 0) are in the notch but within the convex hull, so they would turn red if
    // the outline were filled as convex.
    for (Vec2 outside : {Vec2{0, 1}, Vec2{3, 2}, Vec2{-1.8f, 0}, Vec2{0, -3.3f}})
      EXPECT_TRUE(Near(At(shot, outside), kNavy)) << outside.x << "," << outside.y;
    shape.gameObject().SetActive(false);
  }
}

TEST_F(SpriteShapeRenderTest, AlphaFadesTheCoverAndItsEdge) {
  SpriteShapeRenderer& shape = LShape();
  // The edge reaches past the outline: the pixel probed at x = 4 covers 4.0 to 4.1, where the fill
  // has ended.
  shape.edgeWidth = 0.4f;
  shape.edgeColor = Color(0, 1, 0);
  Image shot = Shot();
  EXPECT_TRUE(Near(At(shot, {4, -2}), kGreen));  // on the outline
  EXPECT_TRUE(Near(At(shot, {3, -2}), kRed));

  shape.SetAlpha(0.5f);
  shot = Shot();
  EXPECT_TRUE(Near(At(shot, {3, -2}), Rgba{128, 0, 64, 255}, 3));
  // Half green over navy with no red in it, because the probed pixel lies beyond the fill. One
  // SetAlpha() call has to fade both fill and edge.
  EXPECT_TRUE(Near(At(shot, {4, -2}), Rgba{0, 128, 64, 255}, 3));

  shape.SetAlpha(0.0f);
  EXPECT_TRUE(Near(At(Shot(), {3, -2}), kNavy));
}

TEST_F(SpriteShapeRenderTest, AFillTextureRepeatsFromTheLocalOrigin) {
  AddPattern("test/whitegreen", 8, 8, 8.0f, [](int x, int) { return x < 4 ? kWhite : kGreen; });
  SpriteShapeRenderer& shape = LShape();
  // White leaves the texture's own colours unchanged by the tint.
  shape.color = Color::White();
  shape.fillTexture = "test/whitegreen";
  // One tile per unit: white for the first half, green for the second. Left of the origin the
  // pattern repeats without mirroring, so -0.75 is a quarter into its tile and white, and -0.25 is
  // three quarters in and green.
  shape.fillTileSize = 1.0f;
  const Image shot = Shot();
  const std::pair<float, Rgba> probes[] = {{0.25f, kWhite}, {0.75f, kGreen}, {1.25f, kWhite}, {-0.75f, kWhite}, {-0.25f, kGreen}};
  for (const auto& [x, color] : probes) EXPECT_TRUE(Near(At(shot, {x, -2.5f}), color)) << "at x = " << x;
  EXPECT_TRUE(Near(At(shot, {0.25f, 1}), kNavy));  // still clipped to the outline
}

}  // namespace
}  // namespace engine::test
