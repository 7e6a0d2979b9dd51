// The two balls, each with its own mark, and the marker over the ball under control.
#include "art/ArtKit.h"
#include "art/Palette.h"

namespace art {
namespace {

namespace pal = palette;

Texture Ball(Mark mark) {
  Painter p({1.1f, 1.1f}, kPpu);
  const float r = 0.5f;
  OutlinedCircle(p, {}, r, Fill::Radial({-0.18f, 0.2f}, 0.75f, MarkLight(mark), MarkColor(mark)));
  p.Ellipse({0.05f, -0.3f}, {0.42f, 0.2f}, Fill::Solid(MarkDark(mark).WithAlpha(0.35f)).Atop());
  // The mark, raised: a dark drop shadow, a white face.
  DrawMark(p, mark, {0.025f, -0.045f}, 0.46f, Fill::Solid(MarkDark(mark)));
  DrawMark(p, mark, {0.0f, -0.01f}, 0.46f, Fill::Solid(pal::kWhite));
  Shine(p, {}, r);
  return p.Finish();
}

Texture Marker() {
  Painter p({0.6f, 0.5f}, kPpu);
  const Vec2 arrow[3] = {{-0.22f, 0.15f}, {0.22f, 0.15f}, {0.0f, -0.17f}};
  OutlinedPolygon(p, arrow, Fill::Vertical(0.15f, pal::kWhite, -0.17f, pal::kGoldLight), 0.06f);
  return p.Finish();
}

// A sprout a ball may wear on its top, leaning forward (to +x) as if blown back
// by the roll; Follower mirrors it to the way the ball is steered.
Texture Sprout() {
  Painter p({0.7f, 0.6f}, kPpu);
  const Vec2 stem[3] = {{0.0f, -0.25f}, {-0.03f, -0.05f}, {-0.08f, 0.1f}};
  p.Polyline(stem, 0.09f, Fill::Solid(pal::kInk));
  p.Polyline(stem, 0.045f, Fill::Solid(pal::kLeafDark));
  for (float sign : {-1.0f, 1.0f}) {
    const Vec2 c{-0.08f + sign * 0.14f, 0.12f + 0.04f * sign};
    const Vec2 leaf[4] = {{-0.08f, 0.1f}, c + Vec2{0.0f, 0.09f}, c + Vec2{sign * 0.14f, 0.0f}, c + Vec2{0.0f, -0.07f}};
    OutlinedPolygon(p, leaf, Fill::Vertical(0.25f, pal::kGrassLight, 0.0f, pal::kLeaf));
  }
  return p.Finish();
}

}  // namespace

void AddCharacterArt(RecipeList& out) {
  for (Mark mark : {Mark::Red, Mark::Blue})
    out.push_back({std::string("ball_") + MarkSuffix(mark), [mark] { return Ball(mark); }});
  out.push_back({"marker", Marker});
  out.push_back({"sprout", Sprout});
}

}  // namespace art
