// Springs, fans, the wooden box and rope anchors.
#include <cmath>

#include "platform/math/Mathf.h"
#include "art/ArtKit.h"
#include "art/Palette.h"

namespace art {
namespace {

namespace pal = palette;

// Everything is placed from c, the plate's centre, and the gradient is too, so the plate looks the
// same in the full spring and in its own picture.
void SpringBase(Painter& p, Vec2 c) {
  OutlinedBox(p, c, {0.84f, 0.16f}, 0.05f, Fill::Vertical(c.y + 0.08f, pal::kSteel, c.y - 0.08f, pal::kSteelDark));
  for (float x : {-0.32f, 0.32f}) p.Circle(c + Vec2{x, 0.0f}, 0.03f, Fill::Solid(pal::kRivet));
}

// The coil and its pad, bottom at c.
void SpringCoil(Painter& p, Vec2 c, float height) {
  std::vector<Vec2> zigzag;
  const int turns = 4;
  // Eight segments need nine points, hence the inclusive bound. Even points lie on the left, so
  // the wire both starts and ends there.
  for (int i = 0; i <= turns * 2; ++i)
    zigzag.push_back(c + Vec2{(i % 2 == 0 ? -0.24f : 0.24f), height * 0.8f * static_cast<float>(i) / (turns * 2.0f)});
  // The whole wire is inked before the steel goes on, so the outline does not cut across its
  // bends.
  p.Polyline(zigzag, 0.07f + 2 * kOutline, Fill::Solid(pal::kInk));
  p.Polyline(zigzag, 0.07f, Fill::Solid(pal::kSteelLight));
  // The pad keeps its 0.13 thickness at any height and hides the wire's upper end. At height 0.7
  // the wire stops at 0.56 above c, while the pad covers about 0.54 to 0.67.
  OutlinedBox(p, c + Vec2{0.0f, height * 0.86f}, {0.7f, 0.13f}, 0.05f, Fill::Vertical(c.y + height, Color::Hex(0xFFD27A), c.y + height * 0.7f, pal::kHazard));
}

Texture Spring() {
  Painter p({1.0f, 0.9f}, kPpu);
  // The coil is painted first so that the plate, which spans y -0.42 to -0.26, covers its foot at
  // -0.3.
  SpringCoil(p, {0.0f, -0.3f}, 0.7f);
  SpringBase(p, {0.0f, -0.34f});
  return p.Finish();
}

Texture SpringBaseOnly() {
  Painter p({1.0f, 0.3f}, kPpu);
  SpringBase(p, {});
  return p.Finish();
}

// The coil is 0.6 high here against 0.7 in the full spring. Its pad then tops out near y = 0.28,
// inside a canvas that ends at 0.35.
Texture SpringCoilOnly() {
  Painter p({0.8f, 0.7f}, kPpu);
  SpringCoil(p, {0.0f, -0.3f}, 0.6f);
  return p.Finish();
}

// The shutter fan's housing: a wooden box with a dark vent; its shutter slides over the vent.
Texture FanBig() {
  Painter p({2.2f, 0.8f}, kPpu);
  OutlinedBox(p, {}, {2.1f, 0.66f}, 0.1f, Fill::Vertical(0.33f, pal::kWoodLight, -0.33f, pal::kWoodDark));
  OutlinedBox(p, {0.0f, 0.04f}, {1.8f, 0.38f}, 0.05f, Fill::Solid(pal::kWallDark));
  for (int i = 0; i < 9; ++i) {
    // Nine slats run from x = -0.8 to 0.8. Each leans 0.06 to the right, so the last one ends at
    // 0.86, still inside the vent's edge at 0.9.
    const float x = -0.8f + 0.2f * static_cast<float>(i);
    p.Line({x, -0.1f}, {x + 0.06f, 0.18f}, 0.05f, Fill::Solid(pal::kSteelDark).Atop());
  }
  for (float x : {-0.95f, 0.95f}) p.Circle({x, -0.22f}, 0.04f, Fill::Solid(pal::kSteel));
  return p.Finish();
}

Texture FanShutter() {
  Painter p({1.9f, 0.3f}, kPpu);
  // The shutter is 1.82 wide against the 1.8 of the vent in FanBig, so it can span the vent fully.
  // Change the two widths together.
  OutlinedBox(p, {}, {1.82f, 0.2f}, 0.04f, Fill::Vertical(0.1f, pal::kSteelLight, -0.1f, pal::kSteelDark));
  for (float x : {-0.6f, 0.0f, 0.6f}) p.Rect({x - 0.02f, -0.1f}, {x + 0.02f, 0.1f}, Fill::Solid(pal::kSteelDark).Atop());
  return p.Finish();
}

// The rotor fan's housing: a steel drum open at the top; the rotor turns inside.
Texture FanSmall() {
  Painter p({1.4f, 0.7f}, kPpu);
  OutlinedBox(p, {0.0f, -0.05f}, {1.3f, 0.5f}, 0.08f, Fill::Vertical(0.2f, pal::kSteel, -0.3f, pal::kSteelDark));
  OutlinedBox(p, {0.0f, 0.02f}, {1.1f, 0.26f}, 0.05f, Fill::Solid(pal::kWallDark));
  // The stripe is as wide as the drum and reaches into its rounded lower corners; Atop keeps it on
  // the steel already painted.
  p.Rect({-0.65f, -0.26f}, {0.65f, -0.2f}, Fill::Solid(pal::kHazard).Atop());
  for (float x : {-0.55f, 0.55f}) p.Circle({x, -0.12f}, 0.035f, Fill::Solid(pal::kRivet));
  return p.Finish();
}

// Rotor blades seen edge-on from the front; flipping it side to side spins it.
Texture FanRotor() {
  Painter p({1.1f, 0.3f}, kPpu);
  // The two blades differ in shape and shade, so a flip from side to side changes the picture.
  // Mirrored blades would hide much of that motion.
  const Vec2 left[4] = {{-0.5f, -0.04f}, {-0.05f, -0.08f}, {-0.05f, 0.06f}, {-0.45f, 0.1f}};
  const Vec2 right[4] = {{0.05f, -0.06f}, {0.42f, -0.1f}, {0.5f, 0.03f}, {0.05f, 0.08f}};
  OutlinedPolygon(p, left, Fill::Vertical(0.1f, pal::kSteelLight, -0.08f, pal::kSteel));
  OutlinedPolygon(p, right, Fill::Vertical(0.1f, pal::kSteel, -0.1f, pal::kSteelDark));
  // The hub goes on last and covers the blades' inner ends, which stop 0.05 short of the centre on
  // each side.
  OutlinedCircle(p, {}, 0.08f, Fill::Solid(pal::kHazard));
  return p.Finish();
}

// The air column over a fan: a faint body with wavy streaks, faded at the top. Sliced.
Texture FanStream() {
  Painter p({1.6f, 3.0f}, kPpu);
  p.Rect({-0.8f, -1.5f}, {0.8f, 1.5f}, Fill::Vertical(1.5f, pal::kWhite.WithAlpha(0.0f), -1.5f, pal::kWhite.WithAlpha(0.22f)));
  for (int s = 0; s < 4; ++s) {
    // The four streaks start at x = -0.54, -0.18, 0.18 and 0.54, evenly placed about the centre.
    const float x0 = -0.54f + 0.36f * static_cast<float>(s);
    std::vector<Vec2> wave;
    for (int i = 0; i <= 24; ++i) {
      const float y = -1.4f + 2.6f * static_cast<float>(i) / 24.0f;
      // Adding s to the angle shifts each streak by one radian, so neighbours do not sway in step.
      // The points climb from y = -1.4 to 1.2, the same span as the fade below.
      wave.push_back({x0 + 0.06f * std::sin(y * 4.0f + s), y});
    }
    p.Polyline(wave, 0.035f, Fill::Vertical(1.2f, pal::kWhite.WithAlpha(0.0f), -1.4f, pal::kWhite.WithAlpha(0.7f)));
  }
  // The borders are in pixels, hence the factor kPpu. The bottom and top 0.6 units keep their
  // height, and the 1.8 units between them stretch.
  return p.Finish({0.0f, 0.6f * kPpu, 0.0f, 0.6f * kPpu});
}

Texture Box() {
  Painter p({1.05f, 1.05f}, kPpu);
  OutlinedBox(p, {}, {0.96f, 0.96f}, 0.06f, Fill::Solid(pal::kWoodDark));
  p.Box({}, {0.7f, 0.7f}, 0.02f, Fill::Vertical(0.35f, pal::kWoodLight, -0.35f, pal::kWood));
  for (float y : {-0.17f, 0.0f, 0.17f}) p.Rect({-0.35f, y - 0.005f}, {0.35f, y + 0.005f}, Fill::Solid(pal::kWoodDark.WithAlpha(0.6f)).Atop());
  // The brace is inked with a wider line and then painted over, so the outline shows along both of
  // its sides.
  p.Line({-0.33f, -0.33f}, {0.33f, 0.33f}, 0.13f + 2 * kOutline, Fill::Solid(pal::kInk));
  p.Line({-0.33f, -0.33f}, {0.33f, 0.33f}, 0.13f, Fill::Solid(pal::kWood));
  // At 0.4 from the centre the bolts sit on the dark frame, between the panel's edge at 0.35 and
  // the box's edge at 0.48.
  for (float x : {-0.4f, 0.4f})
    for (float y : {-0.4f, 0.4f}) p.Circle({x, y}, 0.035f, Fill::Solid(pal::kSteel));
  p.Rect({-0.46f, 0.4f}, {0.46f, 0.45f}, Fill::Solid(pal::kHighlight).Atop());
  return p.Finish();
}

Texture RopeAnchor() {
  Painter p({0.6f, 0.6f}, kPpu);
  OutlinedBox(p, {0.0f, 0.12f}, {0.5f, 0.14f}, 0.04f, Fill::Solid(pal::kSteelDark));
  // The wider ink ring shows on both sides of the steel one, so the hole gets an outline as well.
  p.Ring({0.0f, -0.08f}, 0.12f, 0.05f + 2 * kOutline, Fill::Solid(pal::kInk));
  p.Ring({0.0f, -0.08f}, 0.12f, 0.05f, Fill::Solid(pal::kSteel));
  return p.Finish();
}

}  // namespace

// The spring is listed whole and as two parts, and each fan as a housing with its moving part
// apart, so the parts can be placed separately. The names are the keys of the recipes, so a rename
// has to reach whatever asks for them.
void AddPropArt(RecipeList& out) {
  out.push_back({"spring", Spring});
  out.push_back({"spring_base", SpringBaseOnly});
  out.push_back({"spring_coil", SpringCoilOnly});
  out.push_back({"fan_big", FanBig});
  out.push_back({"fan_shutter", FanShutter});
  out.push_back({"fan_small", FanSmall});
  out.push_back({"fan_rotor", FanRotor});
  out.push_back({"fan_stream", FanStream});
  out.push_back({"box", Box});
  out.push_back({"rope_anchor", RopeAnchor});
}

}  // namespace art
