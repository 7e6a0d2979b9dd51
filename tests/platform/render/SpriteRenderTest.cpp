/*
 * Places sprites in the fixture's scene, takes a picture and probes single pixels just inside and
 * just outside the expected edges. The cases cover the clear colour, placement, shapes, inherited
 * transforms, draw order, blending and the ways a sprite can be hidden. Where several cases share
 * a scene, the sprites of one are switched off before the next, so that they cannot cover it.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace engine::test {
namespace {

using SpriteRenderTest = RenderFixture;

TEST_F(SpriteRenderTest, ClearsToTheCameraBackgroundOrBlackWithoutACamera) {
  const Image shot = Shot();
  EXPECT_EQ(shot.width, kWidth);
  EXPECT_EQ(shot.height, kHeight);
  EXPECT_TRUE(Near(shot.At(0, 0), kNavy));
  EXPECT_TRUE(Near(shot.At(kWidth - 1, kHeight - 1), kNavy));

  // The sprite covers the centre, so black there shows that without a camera neither the
  // background colour nor the world is drawn.
  Sprite({0, 0}, {4, 4}, Color(1, 0, 0));
  camera->SetEnabled(false);
  EXPECT_TRUE(Near(Shot().At(kWidth / 2, kHeight / 2), Rgba{0, 0, 0, 255}));
}

TEST_F(SpriteRenderTest, SpriteCoversItsSizeCentredOnItsPosition) {
  // Covers x from 1 to 3 and y from 0 to 2. The probes at 1.05 and 2.95 fall in the outermost
  // pixels, as a pixel is 0.1 units wide.
  Sprite({2, 1}, {2, 2}, Color(1, 0, 0));
  const Image shot = Shot();
  EXPECT_TRUE(Near(At(shot, {2, 1}), kRed));
  EXPECT_TRUE(Near(At(shot, {1.05f, 0.05f}), kRed));
  EXPECT_TRUE(Near(At(shot, {2.95f, 1.95f}), kRed));
  EXPECT_TRUE(Near(At(shot, {3.2f, 1}), kNavy));
  EXPECT_TRUE(Near(At(shot, {2, -0.2f}), kNavy));   // y points up: below the sprite
  EXPECT_TRUE(Near(At(shot, {-2, -1}), kNavy));     // not mirrored
}

TEST_F(SpriteRenderTest, EachShapeFillsItsOutline) {
  // A point to look at and whether the shape should cover it. The outside points mostly lie within
  // the 4x4 bounds, where a plain rectangle would be red: the ellipse has radius 2, while (1.6,
  // 1.6) is about 2.26 from the centre.
  struct Probe {
    Vec2 at;
    bool inside;
  };
  struct Case {
    const char* name;
    SpriteShape shape;
    std::vector<Probe> probes;
  };
  // Shapes 4x4 at the origin; a rounded rectangle's corner radius is 1.
  const std::vector<Case> cases = {
      {"rectangle", SpriteShape::Rectangle, {{{0, 0}, true}, {{1.85f, 1.85f}, true}, {{2.2f, 0}, false}}},
      {"rounded rectangle", SpriteShape::RoundedRectangle,
       {{{0, 0}, true}, {{1.85f, 0}, true}, {{1.5f, 1.5f}, true}, {{1.85f, 1.85f}, false}}},
      {"ellipse", SpriteShape::Ellipse,
       {{{0, 0}, true}, {{1.85f, 0}, true}, {{0, -1.85f}, true}, {{1.6f, 1.6f}, false}}},
      {"triangle, apex up", SpriteShape::Triangle,
       {{{0, 1.6f}, true}, {{1.5f, -1.8f}, true}, {{-1.5f, -1.8f}, true}, {{1.5f, 1.5f}, false}, {{-1.5f, 1.5f}, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& s = Sprite({0, 0}, {4, 4}, Color(1, 0, 0), c.shape);
    // Matters to the rounded rectangle, whose corner circle is centred at (1, 1): (1.5, 1.5) is
    // 0.71 away and inside, (1.85, 1.85) is 1.2 away and outside.
    s.cornerRadius = 1.0f;
    const Image shot = Shot();
    for (const Probe& p : c.probes)
      EXPECT_TRUE(Near(At(shot, p.at), p.inside ? kRed : kNavy)) << "at " << p.at.x << "," << p.at.y;
    s.gameObject().SetActive(false);
  }
}

TEST_F(SpriteRenderTest, DrawsWithWorldRotationAndScaleThroughParents) {
  // A 6x0.4 bar turned 45 degrees lies on the diagonal.
  Sprite({0, 0}, {6, 0.4f}, Color(1, 0, 0)).transform().SetRotation(45.0f);
  // A unit square under a parent scaled 2x1 at (-6, -2): 2 wide, 1 high, centred at (-6 + 2 * 1, -2).
  GameObject& parent = scene.CreateGameObject("Parent");
  parent.transform().SetPosition({-6, -2});
  parent.transform().SetLocalScale({2, 1, 1});
  // Passing the parent's transform makes the position set below local, so the parent's scale
  // stretches the offset as well as the square.
  GameObject& child = scene.CreateGameObject("Child", &parent.transform());
  child.transform().SetLocalPosition({1, 0});
  auto& s = child.AddComponent<SpriteRenderer>();
  s.color = Color(0, 1, 0);

  const Image shot = Shot();
  EXPECT_TRUE(Near(At(shot, {1.5f, 1.5f}), kRed));
  EXPECT_TRUE(Near(At(shot, {-1.5f, -1.5f}), kRed));
  // Inside the bar if it had not been turned, so navy here proves the rotation.
  EXPECT_TRUE(Near(At(shot, {2.0f, 0.0f}), kNavy));
  EXPECT_TRUE(Near(At(shot, {-4.9f, -2.0f}), kGreen));
  EXPECT_TRUE(Near(At(shot, {-3.1f, -2.0f}), kGreen));
  // The child covers x from -5 to -3 and y from -2.5 to -1.5. This point is just above it and
  // would be green if the height had been doubled too.
  EXPECT_TRUE(Near(At(shot, {-4.0f, -1.35f}), kNavy));
  EXPECT_TRUE(Near(At(shot, {-5.2f, -2.0f}), kNavy));
}

TEST_F(SpriteRenderTest, DrawOrderIsLayerThenOrderThenCreation) {
  // Layer and order of both sprites, and the colour expected where they overlap. In the layer case
  // the red sprite wins with layer 1 and order -5 against layer 0 and order 9.
  struct Case {
    const char* name;
    int firstLayer, firstOrder, secondLayer, secondOrder;
    Rgba top;
  };
  // The first sprite is red, the second (created later) green; both cover the origin.
  const std::vector<Case> cases = {
      {"ties go to the later one", 0, 0, 0, 0, kGreen},
      {"higher order on top", 0, 1, 0, 0, kRed},
      {"layer beats order", 1, -5, 0, 9, kRed},
      {"lower layer underneath", 0, 0, -1, 3, kRed},
      {"negative order underneath", 0, 0, 0, -1, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& first = Sprite({0, 0}, {2, 2}, Color(1, 0, 0));
    SpriteRenderer& second = Sprite({0.5f, 0}, {2, 2}, Color(0, 1, 0));
    first.sortingLayer = c.firstLayer, first.sortingOrder = c.firstOrder;
    second.sortingLayer = c.secondLayer, second.sortingOrder = c.secondOrder;
    // The sprites span x from -1 to 1 and from -0.5 to 1.5, so 0.2 lies in both and shows
    // whichever is drawn last.
    EXPECT_TRUE(Near(At(Shot(), {0.2f, 0.0f}), c.top));
    first.gameObject().SetActive(false);
    second.gameObject().SetActive(false);
  }
}

TEST_F(SpriteRenderTest, AlphaBlendsOverWhatIsBelow) {
  Sprite({0, 0}, {2, 2}, Color(1, 0, 0, 0.5f));
  // Half of red's 255 is about 128, and half of the background's blue 128 is 64. The wider
  // tolerance leaves room for rounding the alpha as well as the result.
  EXPECT_TRUE(Near(At(Shot(), {0, 0}), Rgba{128, 0, 64, 255}, 3));
}

TEST_F(SpriteRenderTest, HiddenSpritesAreNotDrawn) {
  // Three separate ways to hide a sprite: the component disabled, its object inactive, and a
  // colour with zero alpha. They stand apart so that a failure names the one at fault by its x.
  Sprite({-4, 0}, {1, 1}, Color(1, 0, 0)).SetEnabled(false);
  Sprite({0, 0}, {1, 1}, Color(1, 0, 0)).gameObject().SetActive(false);
  Sprite({4, 0}, {1, 1}, Color(1, 0, 0, 0.0f));
  const Image shot = Shot();
  for (float x : {-4.0f, 0.0f, 4.0f}) EXPECT_TRUE(Near(At(shot, {x, 0}), kNavy)) << x;
}

TEST_F(SpriteRenderTest, ObjectsKeptAcrossLoadsAreDrawnToo) {
  // Made by hand because the fixture's helpers add to the active scene, while this object belongs
  // to the persistent scene, which the renderer must draw as well.
  GameObject& kept = engine.scenes().persistentScene().CreateGameObject("Badge");
  kept.transform().SetPosition({-3, 3});
  kept.AddComponent<SpriteRenderer>().color = Color(0, 1, 0);
  EXPECT_TRUE(Near(At(Shot(), {-3, 3}), kGreen));
}

}  // namespace
}  // namespace engine::test
