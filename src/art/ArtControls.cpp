// The on-screen controls of a level: glass pads that let the level show
// through, a rim the level tints with the colour of the ball under control,
// and white arrows with a dark edge that read on any backdrop.
#include "art/ArtKit.h"
#include "art/Palette.h"

namespace art {
namespace {

namespace pal = palette;
// Drawn at four times the level's density: a pad spans a thumb on a phone's screen.
constexpr float kControlPpu = ArtLibrary::kPixelsPerUnit * 4.0f;
constexpr float kRadius = 0.46f;

Texture Pad() {
  Painter p({1.0f, 1.0f}, kControlPpu);
  p.Circle({}, kRadius, Fill::Radial({0.0f, 0.12f}, kRadius * 1.2f, Color(0.20f, 0.28f, 0.40f, 0.78f),
                                     Color(0.06f, 0.09f, 0.15f, 0.86f)));
  // The glass's sheen on the top half and a light edge.
  p.Circle({0.0f, 0.2f}, kRadius * 0.78f,
           Fill::Vertical(0.2f + kRadius * 0.78f, Color(1.0f, 1.0f, 1.0f, 0.22f), 0.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)).Atop());
  p.Ring({}, kRadius - 0.015f, 0.03f, Fill::Solid(Color(1.0f, 1.0f, 1.0f, 0.35f)));
  return p.Finish();
}

// White, for the level to tint.
Texture Rim() {
  Painter p({1.0f, 1.0f}, kControlPpu);
  p.Ring({}, kRadius - 0.035f, 0.05f, Fill::Solid(pal::kWhite));
  return p.Finish();
}

// A rounded arrow; `up` points it up, else right (turn it half round for left:
// quarter turns do not draw rightly).
Texture Arrow(bool up) {
  Painter p({1.0f, 1.0f}, kControlPpu);
  auto at = [up](float along, float across) { return up ? Vec2{across, along} : Vec2{along, across}; };
  const Vec2 head[3] = {at(0.26f, 0.0f), at(-0.04f, 0.26f), at(-0.04f, -0.26f)};
  const Vec2 tail[4] = {at(-0.04f, 0.1f), at(-0.26f, 0.1f), at(-0.26f, -0.1f), at(-0.04f, -0.1f)};
  // Both edges first, then both fills: no seam where the two meet.
  OutlinedPolygon(p, head, Fill::Solid(pal::kInk), 0.035f);
  OutlinedPolygon(p, tail, Fill::Solid(pal::kInk), 0.035f);
  p.Polygon(head, Fill::Solid(pal::kWhite));
  p.Polygon(tail, Fill::Solid(pal::kWhite));
  return p.Finish();
}

}  // namespace

void AddControlArt(RecipeList& out) {
  out.push_back({"controls/pad", Pad});
  out.push_back({"controls/rim", Rim});
  out.push_back({"controls/arrow", [] { return Arrow(false); }});
  out.push_back({"controls/arrow_up", [] { return Arrow(true); }});
}

}  // namespace art
