// Backdrops: a sunny forest and a lit factory hall, drawn at low resolution
// (they sit far behind and are drawn large, so filtering smooths them).
#include <cmath>

#include "art/ArtKit.h"
#include "art/Palette.h"
#include "platform/time/Random.h"

namespace art {

using engine::Random;
namespace {

namespace pal = palette;
constexpr float kBackdropPpu = 24.0f;
// In units, with the origin at the centre: x runs from -8 to 8 and y from -4.5 to 4.5, and the
// coordinates below are written out for these edges. At 24 pixels per unit the picture is 384 by
// 216.
constexpr Vec2 kSize{16.0f, 9.0f};

// A hill line across the picture: sums of slow waves above base.
std::vector<Vec2> Hills(float base, float height, float phase, float bottom) {
  // The two points at bottom close the ridge into a fillable shape, so bottom must lie below base
  // - height. The wave weights add up to 1, which keeps the ridge within height of base.
  std::vector<Vec2> out = {{-8.0f, bottom}};
  for (int i = 0; i <= 32; ++i) {
    const float x = -8.0f + 16.0f * static_cast<float>(i) / 32.0f;
    out.push_back({x, base + height * (0.6f * std::sin(x * 0.55f + phase) + 0.4f * std::sin(x * 1.3f + phase * 2.0f))});
  }
  out.push_back({8.0f, bottom});
  return out;
}

// Everything scales with h, but the crown tops out at 1.13 h above the foot: 2.26 units for h = 2.
// The trunk goes first so that the crown hides its upper end.
void Tree(Painter& p, Vec2 foot, float h, Color leaf, Color leafDark) {
  p.Rect({foot.x - 0.09f * h, foot.y}, {foot.x + 0.09f * h, foot.y + 0.55f * h}, Fill::Solid(pal::kTrunk));
  p.Circle(foot + Vec2{0.0f, 0.75f * h}, 0.38f * h, Fill::Solid(leafDark));
  p.Circle(foot + Vec2{-0.2f * h, 0.62f * h}, 0.28f * h, Fill::Solid(leafDark));
  p.Circle(foot + Vec2{0.22f * h, 0.6f * h}, 0.27f * h, Fill::Solid(leafDark));
  p.Circle(foot + Vec2{-0.04f * h, 0.8f * h}, 0.3f * h, Fill::Solid(leaf));
}

Texture ForestBackground() {
  Painter p(kSize, kBackdropPpu);
  p.Flood(Fill::Vertical(4.5f, pal::kSkyTop, -2.0f, pal::kSkyBottom));
  // The glow fades to nothing exactly at its circle's radius, so no rim shows against the sky.
  p.Circle({4.6f, 2.9f}, 2.2f, Fill::Radial({4.6f, 2.9f}, 2.2f, Color::Hex(0xFFF6C8).WithAlpha(0.8f), Color::Hex(0xFFF6C8).WithAlpha(0.0f)));
  p.Circle({4.6f, 2.9f}, 0.7f, Fill::Solid(Color::Hex(0xFFF4C0)));
  for (Vec2 c : {Vec2{-5.0f, 3.0f}, Vec2{-1.5f, 3.6f}, Vec2{1.8f, 2.6f}}) {
    p.Ellipse(c, {1.2f, 0.32f}, Fill::Solid(pal::kWhite.WithAlpha(0.85f)));
    p.Ellipse(c + Vec2{0.35f, 0.22f}, {0.6f, 0.3f}, Fill::Solid(pal::kWhite.WithAlpha(0.85f)));
  }
  const std::vector<Vec2> far = Hills(-0.4f, 0.9f, 0.3f, -4.5f);
  p.Polygon(far, Fill::Solid(pal::kHillFar));
  // Both rows of trees draw from this one fixed-seed sequence, so an extra draw or tree in the far
  // row also changes the near one.
  Random random(7);
  for (int i = 0; i < 11; ++i) {
    const float x = -7.6f + 1.5f * static_cast<float>(i) + random.Range(-0.3f, 0.3f);
    Tree(p, {x, -1.4f + random.Range(-0.3f, 0.3f)}, random.Range(1.4f, 2.0f), Color::Hex(0x6FAF66), Color::Hex(0x5B9A58));
  }
  // Painted after the far trees, to overlap them. The ridge stays between -2.9 and -1.7, so the
  // near trees, with feet at -3.1 or lower, stand on the hill.
  const std::vector<Vec2> near = Hills(-2.3f, 0.6f, 2.1f, -4.5f);
  p.Polygon(near, Fill::Vertical(-1.5f, pal::kHillNear, -4.5f, Color::Hex(0x5E9E51)));
  for (int i = 0; i < 8; ++i) {
    const float x = -7.2f + 2.0f * static_cast<float>(i) + random.Range(-0.4f, 0.4f);
    Tree(p, {x, -3.3f + random.Range(-0.2f, 0.2f)}, random.Range(1.9f, 2.6f), pal::kLeaf, pal::kLeafDark);
  }
  return p.Finish();
}

Texture FactoryBackground() {
  Painter p(kSize, kBackdropPpu);
  p.Flood(Fill::Vertical(4.5f, pal::kWallDark, -4.5f, pal::kWall));
  // Wall panels in a grid, seams and bolts.
  for (int ix = 0; ix < 8; ++ix)
    for (int iy = 0; iy < 4; ++iy) {
      // Centres are 2 by 2.2 apart and panels 1.9 by 2.1, so the flooded wall shows through as
      // seams 0.1 wide.
      const Vec2 c{-7.0f + 2.0f * static_cast<float>(ix), -3.4f + 2.2f * static_cast<float>(iy)};
      p.Box(c, {1.9f, 2.1f}, 0.08f, Fill::Vertical(c.y + 1.05f, Color::Hex(0x38425A), c.y - 1.05f, Color::Hex(0x2C3447)));
      for (float dx : {-0.8f, 0.8f})
        for (float dy : {-0.9f, 0.9f}) p.Circle(c + Vec2{dx, dy}, 0.05f, Fill::Solid(Color::Hex(0x4E5A74)));
    }
  // Lit windows high up.
  for (int i = 0; i < 5; ++i) {
    const Vec2 c{-6.0f + 3.0f * static_cast<float>(i), 3.0f};
    p.Box(c, {1.6f, 1.0f}, 0.06f, Fill::Solid(pal::kWallDark));
    p.Box(c, {1.4f, 0.8f}, 0.04f, Fill::Vertical(c.y + 0.4f, Color::Hex(0xFFE9B0), c.y - 0.4f, Color::Hex(0xE0A25A)));
    p.Rect(c + Vec2{-0.03f, -0.4f}, c + Vec2{0.03f, 0.4f}, Fill::Solid(pal::kWallDark));
    // Windows are 3 apart and each glow is 2.8 across, so neighbouring glows don't overlap.
    p.Circle(c, 1.4f, Fill::Radial(c, 1.4f, pal::kLamp.WithAlpha(0.12f), pal::kLamp.WithAlpha(0.0f)));
  }
  // Pipes: a long run with joints, and two risers.
  auto pipe = [&p](Vec2 a, Vec2 b, float w) {
    p.Line(a, b, w + 0.1f, Fill::Solid(pal::kWallDark));
    p.Line(a, b, w, Fill::Solid(pal::kPipe));
    // The highlight shifts up, not sideways: it sits above the middle of a level pipe but stays
    // centred on a riser.
    p.Line(a + Vec2{0.0f, w * 0.2f}, b + Vec2{0.0f, w * 0.2f}, w * 0.25f, Fill::Solid(pal::kHighlight.WithAlpha(0.2f)).Atop());
  };
  // The level runs end at 8.5, past the picture's edge, so their ends never show.
  pipe({-8.5f, 1.4f}, {8.5f, 1.4f}, 0.35f);
  pipe({-8.5f, 0.8f}, {8.5f, 0.8f}, 0.2f);
  pipe({-4.8f, 1.4f}, {-4.8f, -4.5f}, 0.3f);
  pipe({5.2f, 0.8f}, {5.2f, -4.5f}, 0.25f);
  for (float x : {-6.5f, -2.0f, 2.5f, 6.8f}) p.Box({x, 1.4f}, {0.25f, 0.5f}, 0.04f, Fill::Solid(pal::kSteelDark));
  // A big gear silhouette.
  const std::vector<Vec2> gear = Star({1.0f, -1.6f}, 1.6f, 1.35f, 12);
  p.Polygon(gear, Fill::Solid(Color::Hex(0x2A3243)));
  p.Circle({1.0f, -1.6f}, 0.5f, Fill::Solid(Color::Hex(0x323B4F)));
  // The floor comes last, to cover the feet of the risers and panels.
  p.Rect({-8.0f, -4.5f}, {8.0f, -3.9f}, Fill::Solid(Color::Hex(0x1E2430)));
  return p.Finish();
}

}  // namespace

void AddBackgroundArt(RecipeList& out) {
  // Only the functions are stored here; a backdrop is painted when its recipe is called.
  out.push_back({"forest/background", ForestBackground});
  out.push_back({"factory/background", FactoryBackground});
}

}  // namespace art
