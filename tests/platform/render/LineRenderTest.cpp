/*
 * Checks the strip a line renderer draws from its points: its width, corners, transform and
 * texture. Each test sets up a line through the fixture's helper, renders a screenshot and probes
 * world positions on and beside the strip. Red or green means covered, navy means background. Most
 * probes sit close to an edge, so a wrong width or a missing corner shows up.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/LineRenderer.h"

namespace engine::test {
namespace {

class LineRenderTest : public RenderFixture {
 protected:
  // The picture is 8 x 4 pixels, so u below 0.5 is red and above it green, and its aspect is 2.
  LineRenderTest() {
    // Two cells wide, one high: red | green.
    AddPattern("test/redgreen", 8, 4, 4.0f, [](int x, int) { return x < 4 ? kRed : kGreen; });
  }

  LineRenderer& Line(std::vector<Vec3> points, float width, Color color = Color(1, 0, 0)) {
    auto& line = Object({}, "Line").AddComponent<LineRenderer>();
    line.positions = std::move(points);
    line.width = width;
    line.color = color;
    return line;
  }
};

TEST_F(LineRenderTest, AFlatLineCoversItsWidthAlongEveryLegAndAroundCorners) {
  Line({{-6, -3, 0}, {0, -3, 0}, {0, 3, 100}}, 1.0f);  // z is kept but not drawn
  const Image shot = Shot();
  // Half the width is 0.5, so probes 0.4 from the centre line are just inside. (0.4, -3.4) lies in
  // the outer corner, which stays empty if the two legs aren't joined.
  for (Vec2 inside : {Vec2{-3, -3}, Vec2{-3, -2.6f}, Vec2{0, 0}, Vec2{0.4f, 1}, Vec2{0, -3}, Vec2{0.4f, -3.4f}})
    EXPECT_TRUE(Near(At(shot, inside), kRed)) << inside.x << "," << inside.y;
  // (-3, -2.3) is 0.7 from the centre line, and (0, 3.7) is 0.7 past the last point.
  for (Vec2 outside : {Vec2{-3, -2.3f}, Vec2{1, 0}, Vec2{-6.5f, -3}, Vec2{0, 3.7f}, Vec2{-1, 1}})
    EXPECT_TRUE(Near(At(shot, outside), kNavy)) << outside.x << "," << outside.y;
}

TEST_F(LineRenderTest, LocalPointsFollowTheTransformAndScaleTheWidth) {
  LineRenderer& line = Line({{0, 0, 0}, {2, 0, 0}}, 0.4f);
  line.useWorldSpace = false;
  line.transform().SetPosition({-5, 2, 0});
  line.transform().SetRotation(90.0f);
  line.transform().SetLocalScale({1.5f, 1.5f, 1});
  // From (-5, 2) straight up to (-5, 5), 0.6 wide.
  const Image shot = Shot();
  EXPECT_TRUE(Near(At(shot, {-5, 3.5f}), kRed));
  EXPECT_TRUE(Near(At(shot, {-5.2f, 3.5f}), kRed));
  EXPECT_TRUE(Near(At(shot, {-5.5f, 3.5f}), kNavy));
  // Without the rotation the line would run right from (-5, 2) and cover this point.
  EXPECT_TRUE(Near(At(shot, {-3.5f, 2}), kNavy));
}

TEST_F(LineRenderTest, PositionCountGrowsWithZeroPointsAndOutOfRangeAccessIsIgnored) {
  LineRenderer& line = Line({}, 1.0f);
  // Growing adds points at the origin, so each has to be set before the line has its shape.
  line.SetPositionCount(3);
  EXPECT_EQ(line.positionCount(), 3);
  EXPECT_EQ(line.GetPosition(2), Vec3{});
  line.SetPosition(0, {-4, 0, 0});
  line.SetPosition(1, {4, 0, 0});
  line.SetPosition(2, {4, 0, 0});  // a repeated point has no direction: skipped, not a spike
  // Index 7 is past the end: the write changes nothing and does not grow the list.
  line.SetPosition(7, {9, 9, 0});
  EXPECT_EQ(line.GetPosition(-1), Vec3{});
  EXPECT_TRUE(Near(At(Shot(), {0, 0}), kRed));

  line.SetPositionCount(1);  // one point is no line
  EXPECT_TRUE(Near(At(Shot(), {0, 0}), kNavy));
}

TEST_F(LineRenderTest, TextureScaleAndScrollingOffsetChangeWhatTheLineShows) {
  struct Case {
    const char* name;
    // Tiled, u counts from the line's start: x = 0.5 is 4.5 units along, 4.5 / 2 = 2.25, which
    // wraps to 0.25, red.
    LineTextureMode mode;
    // The picture is sampled at u * scale + offset, wrapped into 0..1. For two repeats scrolled by
    // -0.5, x = -3 has u = 0.125, so 0.25 - 0.5 = -0.25 wraps to 0.75, green.
    Vec2 scale, offset;
    std::vector<std::pair<float, Rgba>> probes;  // x along the line, colour there
  };
  // The line runs from x = -4 to 4 (u 0..1 when stretched); the picture is red | green.
  const std::vector<Case> cases = {
      {"stretched once", LineTextureMode::Stretch, {1, 1}, {0, 0}, {{-2, kRed}, {2, kGreen}}},
      {"scrolled by half", LineTextureMode::Stretch, {1, 1}, {0.5f, 0}, {{-2, kGreen}, {2, kRed}}},
      {"two repeats", LineTextureMode::Stretch, {2, 1}, {0, 0}, {{-3, kRed}, {-1, kGreen}, {1, kRed}, {3, kGreen}}},
      {"two repeats scrolled back", LineTextureMode::Stretch, {2, 1}, {-0.5f, 0}, {{-3, kGreen}, {-1, kRed}, {1, kGreen}}},
      {"many repeats scrolled past a whole number", LineTextureMode::Stretch, {2, 1}, {-7.5f, 0}, {{-3, kGreen}, {3, kRed}}},
      // Tiled: one repeat per width * 2 (the picture's aspect) = 2 units.
      {"tiled", LineTextureMode::Tile, {1, 1}, {0, 0}, {{-3.5f, kRed}, {-2.5f, kGreen}, {0.5f, kRed}, {3.5f, kGreen}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // White leaves the picture's own colours untinted, so the probes can compare them directly.
    LineRenderer& line = Line({{-4, 0, 0}, {4, 0, 0}}, 1.0f, Color::White());
    line.texture = "test/redgreen";
    line.textureMode = c.mode;
    line.textureScale = c.scale;
    line.textureOffset = c.offset;
    const Image shot = Shot();
    for (const auto& [x, color] : c.probes) EXPECT_TRUE(Near(At(shot, {x, 0}), color)) << "at x = " << x;
    // Each pass adds another line at the same place, so the old one must be hidden before the next
    // screenshot.
    line.gameObject().SetActive(false);
  }
}

}  // namespace
}  // namespace engine::test
