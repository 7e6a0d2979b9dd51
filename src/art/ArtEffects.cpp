// Particle textures ("fx/") and line textures ("line/"). Line textures run
// along u (the length of the line) and across v (its width).
#include <cmath>

#include "platform/math/Mathf.h"
#include "art/ArtKit.h"
#include "art/Palette.h"

namespace art {
namespace {

namespace pal = palette;
constexpr Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

// Particles are white and take their colour from the system; 32 pixels each.
Texture Dot() {
  Painter p({0.5f, 0.5f}, kPpu);
  p.Circle({}, 0.25f, Fill::Radial({}, 0.25f, pal::kWhite, kClearWhite));
  p.Circle({}, 0.11f, Fill::Solid(pal::kWhite));
  return p.Finish();
}

Texture StarParticle() {
  Painter p({0.5f, 0.5f}, kPpu);
  p.Circle({}, 0.24f, Fill::Radial({}, 0.24f, pal::kWhite.WithAlpha(0.5f), kClearWhite));
  p.Polygon(Star({}, 0.23f, 0.095f, 5), Fill::Solid(pal::kWhite));
  return p.Finish();
}

Texture Spark() {
  Painter p({0.5f, 0.5f}, kPpu);
  p.Circle({}, 0.2f, Fill::Radial({}, 0.2f, pal::kWhite.WithAlpha(0.6f), kClearWhite));
  p.Polygon(Star({}, 0.24f, 0.045f, 4), Fill::Solid(pal::kWhite));
  return p.Finish();
}

Texture Puff() {
  Painter p({0.5f, 0.5f}, kPpu);
  for (Vec2 c : {Vec2{-0.07f, -0.04f}, Vec2{0.07f, -0.03f}, Vec2{0.0f, 0.07f}})
    p.Circle(c, 0.14f, Fill::Radial(c, 0.14f, pal::kWhite, pal::kWhite.WithAlpha(0.6f)));
  return p.Finish();
}

// Lies along x; a system turns it to its travel with startRotation.
Texture Streak() {
  Painter p({0.5f, 0.5f}, kPpu);
  p.Line({-0.2f, 0.0f}, {0.2f, 0.0f}, 0.06f, Fill::Linear({-0.2f, 0.0f}, kClearWhite, {0.2f, 0.0f}, pal::kWhite));
  return p.Finish();
}

Texture Confetti() {
  Painter p({0.25f, 0.25f}, kPpu);
  p.Box({}, {0.2f, 0.12f}, 0.02f, Fill::Solid(pal::kWhite));
  return p.Finish();
}

// A beam: white-hot core in coloured glow, brighter pulses along it so a
// scrolling offset shows the beam running.
Texture Beam(Color color, float pulse) {
  Painter p({1.0f, 0.25f}, kPpu);
  p.Rect({-0.5f, -0.125f}, {0.5f, 0.125f}, Fill::Linear({0.0f, 0.125f}, color.WithAlpha(0.0f), {0.0f, 0.0f}, color.WithAlpha(0.55f)));
  p.Rect({-0.5f, -0.125f}, {0.5f, 0.0f}, Fill::Linear({0.0f, -0.125f}, color.WithAlpha(0.0f), {0.0f, 0.0f}, color.WithAlpha(0.55f)));
  p.Rect({-0.5f, -0.05f}, {0.5f, 0.05f}, Fill::Solid(color));
  p.Rect({-0.5f, -0.02f}, {0.5f, 0.02f}, Fill::Solid(pal::kWhite));
  for (float x : {-0.25f, 0.25f})
    p.Ellipse({x, 0.0f}, {0.16f, 0.045f}, Fill::Solid(pal::kWhite.WithAlpha(pulse)).Atop());
  return p.Finish();
}

// A laser reads as deadly: a wide soft glow in its colour around a saturated
// band and a white-hot core, brighter than any light beam.
Texture LaserBeam(Color color) {
  Painter p({1.0f, 0.25f}, kPpu);
  for (const float side : {1.0f, -1.0f}) {
    const float edge = 0.125f * side;
    const Vec2 lo{-0.5f, side > 0.0f ? 0.0f : edge}, hi{0.5f, side > 0.0f ? edge : 0.0f};
    p.Rect(lo, hi, Fill::Linear({0.0f, edge}, color.WithAlpha(0.0f), {0.0f, 0.04f * side}, color.WithAlpha(0.75f)));
  }
  p.Rect({-0.5f, -0.04f}, {0.5f, 0.04f}, Fill::Solid(color));
  p.Rect({-0.5f, -0.022f}, {0.5f, 0.022f}, Fill::Solid(Color::Hex(0xFFB8B8)));
  p.Rect({-0.5f, -0.01f}, {0.5f, 0.01f}, Fill::Solid(pal::kWhite));
  for (float x : {-0.25f, 0.25f})
    p.Ellipse({x, 0.0f}, {0.16f, 0.03f}, Fill::Solid(pal::kWhite.WithAlpha(0.6f)).Atop());
  return p.Finish();
}

Texture Thread() {
  Painter p({0.5f, 0.125f}, kPpu);
  p.Rect({-0.25f, -0.03f}, {0.25f, 0.03f}, Fill::Solid(Color::Hex(0xE8EEF5)));
  p.Rect({-0.25f, -0.012f}, {0.25f, 0.012f}, Fill::Solid(pal::kWhite));
  p.Circle({0.1f, 0.0f}, 0.04f, Fill::Solid(pal::kWhite.WithAlpha(0.8f)));
  return p.Finish();
}

// A rail with sleepers for saw and platform tracks; Tile mode keeps its spacing.
Texture Track() {
  Painter p({0.5f, 0.25f}, kPpu);
  p.Rect({-0.25f, -0.04f}, {0.25f, 0.04f}, Fill::Solid(pal::kInk.WithAlpha(0.85f)));
  p.Box({0.0f, 0.0f}, {0.12f, 0.2f}, 0.03f, Fill::Solid(pal::kInk.WithAlpha(0.85f)));
  p.Box({0.0f, 0.0f}, {0.06f, 0.14f}, 0.02f, Fill::Solid(pal::kSteelDark));
  p.Rect({-0.25f, -0.015f}, {0.25f, 0.015f}, Fill::Solid(pal::kSteel));
  return p.Finish();
}

Texture Chain() {
  Painter p({0.5f, 0.25f}, kPpu);
  p.Box({-0.12f, 0.0f}, {0.3f, 0.16f}, 0.08f, Fill::Solid(pal::kInk));
  p.Box({-0.12f, 0.0f}, {0.26f, 0.12f}, 0.06f, Fill::Solid(pal::kSteel));
  p.Box({-0.12f, 0.0f}, {0.16f, 0.03f}, 0.015f, Fill::Solid(pal::kInk));
  p.Box({0.14f, 0.0f}, {0.24f, 0.07f}, 0.03f, Fill::Solid(pal::kInk));
  p.Box({0.14f, 0.0f}, {0.2f, 0.035f}, 0.015f, Fill::Solid(pal::kSteelDark));
  return p.Finish();
}

Texture Rope() {
  Painter p({0.25f, 0.125f}, kPpu);
  p.Rect({-0.125f, -0.06f}, {0.125f, 0.06f}, Fill::Solid(Color::Hex(0x8A6A3E)));
  p.Rect({-0.125f, -0.045f}, {0.125f, 0.045f}, Fill::Solid(Color::Hex(0xC9A46A)));
  for (float x : {-0.125f, 0.0f, 0.125f}) p.Line({x - 0.04f, -0.045f}, {x + 0.04f, 0.045f}, 0.035f, Fill::Solid(Color::Hex(0x8A6A3E)).Atop());
  return p.Finish();
}

// Dashes of air: the outlines of a fan's stream.
Texture Air() {
  Painter p({0.5f, 0.125f}, kPpu);
  p.Box({-0.05f, 0.0f}, {0.3f, 0.05f}, 0.025f, Fill::Solid(pal::kWhite.WithAlpha(0.8f)));
  return p.Finish();
}

}  // namespace

void AddEffectArt(RecipeList& out) {
  out.push_back({"fx/dot", Dot});
  out.push_back({"fx/star", StarParticle});
  out.push_back({"fx/spark", Spark});
  out.push_back({"fx/puff", Puff});
  out.push_back({"fx/streak", Streak});
  out.push_back({"fx/confetti", Confetti});
  out.push_back({"line/laser", [] { return LaserBeam(palette::kLaser); }});
  out.push_back({"line/light", [] { return Beam(palette::kLight, 0.35f); }});
  out.push_back({"line/thread", Thread});
  out.push_back({"line/track", Track});
  out.push_back({"line/chain", Chain});
  out.push_back({"line/rope", Rope});
  out.push_back({"line/air", Air});
}

}  // namespace art
