// The skin popup's pictures: the card each skin stands on, the padlock of a
// locked skin and the badge of an owned one, and the pictures of the two
// tabs that are not coins. Marks carry a shape of their own, never colour alone.
#include "art/ArtKit.h"
#include "art/Palette.h"

namespace art {
namespace {

namespace pal = palette;
// Interface density: a card is a finger's width on a phone.
constexpr float kPpu = ArtLibrary::kPixelsPerUnit * 2.0f;

// White, for the prefab to tint; sliced, so one picture frames any cell.
Texture Card() {
  constexpr float size = 1.0f;
  constexpr float border = 0.3f * kPpu;
  Painter p({size, size}, kPpu);
  // A soft floor under the balls.
  p.Box({}, {size, size}, 0.22f, Fill::Vertical(0.5f, pal::kWhite, -0.5f, Color(0.86f, 0.86f, 0.86f, 1.0f)));
  return p.Finish({border, border, border, border});
}

Texture Padlock() {
  Painter p({0.8f, 0.8f}, kPpu);
  p.Arc({0.0f, 0.06f}, 0.17f, 0.07f, 0.0f, 180.0f, Fill::Solid(pal::kInk));
  p.Arc({0.0f, 0.06f}, 0.17f, 0.035f, 0.0f, 180.0f, Fill::Solid(pal::kSteelLight));
  p.Line({-0.17f, 0.06f}, {-0.17f, -0.02f}, 0.07f, Fill::Solid(pal::kInk));
  p.Line({0.17f, 0.06f}, {0.17f, -0.02f}, 0.07f, Fill::Solid(pal::kInk));
  OutlinedBox(p, {0.0f, -0.12f}, {0.48f, 0.36f}, 0.07f, Fill::Vertical(0.06f, pal::kGoldLight, -0.3f, pal::kGoldDark));
  p.Circle({0.0f, -0.08f}, 0.05f, Fill::Solid(pal::kInk));
  p.Line({0.0f, -0.1f}, {0.0f, -0.2f}, 0.04f, Fill::Solid(pal::kInk));
  return p.Finish();
}

Texture OwnedBadge() {
  Painter p({0.7f, 0.7f}, kPpu);
  OutlinedCircle(p, {}, 0.28f, Fill::Solid(pal::kGrass));
  const Vec2 tick[] = {{-0.13f, 0.0f}, {-0.03f, -0.1f}, {0.14f, 0.1f}};
  p.Polyline(tick, 0.07f, Fill::Solid(pal::kWhite));
  return p.Finish();
}

// The premium tab: a crown.
Texture Crown() {
  Painter p({0.9f, 0.9f}, kPpu);
  const Vec2 outline[] = {{-0.32f, -0.2f}, {0.32f, -0.2f}, {0.36f, 0.2f}, {0.16f, 0.02f},
                          {0.0f, 0.3f},    {-0.16f, 0.02f}, {-0.36f, 0.2f}};
  OutlinedPolygon(p, outline, Fill::Vertical(0.3f, pal::kGoldLight, -0.2f, pal::kGold));
  for (const Vec2 tip : {Vec2{-0.36f, 0.2f}, Vec2{0.0f, 0.3f}, Vec2{0.36f, 0.2f}})
    OutlinedCircle(p, tip, 0.05f, Fill::Solid(pal::kGold));
  p.Box({0.0f, -0.14f}, {0.6f, 0.06f}, 0.02f, Fill::Solid(pal::kGoldDark));
  return p.Finish();
}

// The rescue tab (skins earned by playing): a finish flag.
Texture Flag() {
  Painter p({0.9f, 0.9f}, kPpu);
  p.Line({-0.24f, -0.34f}, {-0.24f, 0.32f}, 0.08f, Fill::Solid(pal::kInk));
  p.Line({-0.24f, -0.34f}, {-0.24f, 0.32f}, 0.04f, Fill::Solid(pal::kSteelLight));
  const Vec2 cloth[] = {{-0.22f, 0.3f}, {0.3f, 0.18f}, {-0.22f, 0.04f}};
  OutlinedPolygon(p, cloth, Fill::Solid(pal::kHeart));
  return p.Finish();
}

}  // namespace

void AddSkinPopupArt(RecipeList& out) {
  out.push_back({"skins/card", Card});
  out.push_back({"skins/lock", Padlock});
  out.push_back({"skins/owned", OwnedBadge});
  out.push_back({"skins/tab_premium", Crown});
  out.push_back({"skins/tab_rescue", Flag});
}

}  // namespace art
