// Levers and pressure plates.
#include <cmath>

#include "platform/math/Mathf.h"
#include "art/ArtKit.h"
#include "art/Palette.h"

namespace art {
namespace {

namespace pal = palette;

// Here c is the lever's pivot, not the middle of the base: the dome rises 0.24 above it and the
// plate hangs down to 0.17 below. Lever passes the same point to the handle, which keeps the two
// aligned.
void LeverBase(Painter& p, Vec2 c) {
  OutlinedBox(p, c + Vec2{0.0f, -0.08f}, {0.9f, 0.18f}, 0.05f, Fill::Vertical(c.y, pal::kSteel, c.y - 0.17f, pal::kSteelDark));
  const std::vector<Vec2> dome = [c] {
    std::vector<Vec2> pts;
    // Seventeen points trace the upper half of an ellipse from right to left. The polygon's
    // closing edge forms the flat bottom.
    for (int i = 0; i <= 16; ++i) {
      const float a = Mathf::PI * static_cast<float>(i) / 16.0f;
      pts.push_back(c + Vec2{std::cos(a) * 0.28f, std::sin(a) * 0.24f});
    }
    return pts;
  }();
  OutlinedPolygon(p, dome, Fill::Vertical(c.y + 0.24f, pal::kPanelLight, c.y, pal::kPanelDark));
  for (float x : {-0.34f, 0.34f}) p.Circle(c + Vec2{x, -0.08f}, 0.035f, Fill::Solid(pal::kRivet));
}

// The stick with its knob, pivot at the origin, tilted degrees from upright (positive: to the left).
void LeverHandle(Painter& p, Vec2 pivot, float degrees) {
  // Upright is 90 degrees in the usual anticlockwise measure, so a positive tilt leans left. A
  // tilt of 35 gives 125 degrees and puts the tip about 0.34 left of the pivot and 0.49 above it.
  const float a = (90.0f + degrees) * Mathf::Deg2Rad;
  const Vec2 tip = pivot + Vec2{std::cos(a), std::sin(a)} * 0.6f;
  p.Line(pivot, tip, 0.1f + 2 * kOutline, Fill::Solid(pal::kInk));
  p.Line(pivot, tip, 0.1f, Fill::Solid(pal::kSteelLight));
  OutlinedCircle(p, tip, 0.13f, Fill::Radial(tip + Vec2{-0.04f, 0.05f}, 0.16f, Color::Hex(0xFFE08A), pal::kHazard));
  OutlinedCircle(p, pivot, 0.08f, Fill::Solid(pal::kSteelDark));
}

Texture Lever(float degrees) {
  Painter p({1.1f, 1.0f}, kPpu);
  const Vec2 pivot{0.0f, -0.22f};
  // The handle is painted before the base, so the dome hides the pivot and the foot of the stick.
  LeverHandle(p, pivot, degrees);
  LeverBase(p, pivot);
  return p.Finish();
}

Texture LeverBaseOnly() {
  Painter p({1.1f, 0.45f}, kPpu);
  LeverBase(p, {0.0f, -0.05f});
  return p.Finish();
}

// The handle alone, pivot at the picture's centre bottom third: rotate it in code.
Texture LeverHandleOnly() {
  Painter p({0.4f, 1.0f}, kPpu);
  // The pivot is 0.3 below the centre of a picture 1 unit high, which is 0.2 of the height from
  // the bottom edge. Rotation has to use that point, or the stick swings off its base.
  LeverHandle(p, {0.0f, -0.3f}, 0.0f);
  return p.Finish();
}

Texture Plate() {
  Painter p({1.3f, 0.35f}, kPpu);
  OutlinedBox(p, {0.0f, -0.06f}, {1.2f, 0.18f}, 0.05f, Fill::Vertical(0.03f, pal::kSteel, -0.15f, pal::kSteelDark));
  for (float x : {-0.5f, 0.5f}) p.Circle({x, -0.06f}, 0.035f, Fill::Solid(pal::kRivet));
  return p.Finish();
}

Texture PlateButton() {
  Painter p({1.0f, 0.3f}, kPpu);
  OutlinedBox(p, {}, {0.86f, 0.16f}, 0.06f, Fill::Solid(pal::kHazard));
  for (int i = 0; i < 5; ++i) {
    // The slanted stripes fill the button exactly: the first starts at -0.43 at the bottom and the
    // last ends at 0.43 at the top, which are the button's edges.
    const float x = -0.38f + 0.18f * static_cast<float>(i);
    const Vec2 stripe[4] = {{x - 0.05f, -0.08f}, {x + 0.03f, -0.08f}, {x + 0.09f, 0.08f}, {x + 0.01f, 0.08f}};
    p.Polygon(stripe, Fill::Solid(pal::kHazardDark).Atop());
  }
  p.Rect({-0.43f, 0.03f}, {0.43f, 0.08f}, Fill::Solid(pal::kHighlight).Atop());
  return p.Finish();
}

}  // namespace

// Off leans 35 degrees to the left and on the same amount to the right. The base and the upright
// handle are also listed apart, for a lever that turns.
void AddSwitchArt(RecipeList& out) {
  out.push_back({"lever_off", [] { return Lever(35.0f); }});
  out.push_back({"lever_on", [] { return Lever(-35.0f); }});
  out.push_back({"lever_base", LeverBaseOnly});
  out.push_back({"lever_handle", LeverHandleOnly});
  out.push_back({"plate", Plate});
  out.push_back({"plate_button", PlateButton});
}

}  // namespace art
