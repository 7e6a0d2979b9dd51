// Saws, spikes, stampers, spiders and the laser gun.
#include <cmath>

#include "platform/math/Mathf.h"
#include "art/ArtKit.h"
#include "art/Palette.h"

namespace art {
namespace {

namespace pal = palette;

// A round blade with sixteen teeth raked one way, so it reads as spinning.
std::vector<Vec2> SawTeeth(float outer, float inner, int teeth) {
  std::vector<Vec2> out;
  // Each tooth adds a valley on the inner radius, then a tip on the outer one three quarters of
  // the way to the next valley. With 16 teeth the step is 22.5 degrees: valley at 0, tip at
  // 16.875, next valley at 22.5, so the edge climbs slowly and drops steeply.
  for (int i = 0; i < teeth; ++i) {
    const float a0 = 360.0f * static_cast<float>(i) / static_cast<float>(teeth);
    const float a1 = a0 + 360.0f / static_cast<float>(teeth) * 0.75f;
    out.push_back(Vec2{std::cos(a0 * Mathf::Deg2Rad), std::sin(a0 * Mathf::Deg2Rad)} * inner);
    out.push_back(Vec2{std::cos(a1 * Mathf::Deg2Rad), std::sin(a1 * Mathf::Deg2Rad)} * outer);
  }
  return out;
}

Texture Saw() {
  Painter p({1.7f, 1.7f}, kPpu);
  const std::vector<Vec2> teeth = SawTeeth(0.8f, 0.64f, 16);
  // The ink copy goes down first and shows as a rim. Its tips reach 0.8 * 1.06 = 0.848, just
  // inside the canvas half-width of 0.85, so longer teeth or a larger scale need a larger canvas.
  p.Polygon(Scaled(teeth, {}, 1.06f), Fill::Solid(pal::kInk));
  p.Polygon(teeth, Fill::Radial({-0.2f, 0.25f}, 1.0f, pal::kSteelLight, pal::kSteelDark));
  p.Ring({}, 0.5f, 0.03f, Fill::Solid(pal::kSteelDark).Atop());
  for (int i = 0; i < 4; ++i) {
    const float a = (45.0f + 90.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
    p.Circle(Vec2{std::cos(a), std::sin(a)} * 0.32f, 0.07f, Fill::Solid(pal::kInk));
  }
  OutlinedCircle(p, {}, 0.17f, Fill::Vertical(0.17f, pal::kSteel, -0.17f, pal::kSteelDark));
  p.Circle({}, 0.06f, Fill::Solid(pal::kInk));
  p.Arc({}, 0.42f, 0.05f, 100.0f, 160.0f, Fill::Solid(pal::kWhite.WithAlpha(0.6f)).Atop());
  return p.Finish();
}

// Two steel spikes on a base, 1 x 0.55: draw it Tiled to make a row of any length.
Texture Spike() {
  Painter p({1.0f, 0.55f}, kPpu);
  // The spikes stand half a unit apart, so their spacing carries on unbroken into the next tile.
  for (float x : {-0.25f, 0.25f}) {
    const Vec2 spike[3] = {{x - 0.22f, -0.17f}, {x + 0.22f, -0.17f}, {x, 0.25f}};
    OutlinedPolygon(p, spike, Fill::Linear({x - 0.1f, 0.0f}, pal::kSteelLight, {x + 0.12f, 0.0f}, pal::kSteelDark));
    const Vec2 shine[3] = {{x - 0.12f, -0.14f}, {x - 0.04f, -0.14f}, {x - 0.01f, 0.15f}};
    p.Polygon(shine, Fill::Solid(pal::kHighlight).Atop());
  }
  // Drawn after the spikes to hide their outlined feet at -0.17, and run to both canvas edges so
  // that neighbouring tiles join into one bar.
  p.Rect({-0.5f, -0.26f}, {0.5f, -0.14f}, Fill::Solid(pal::kInk));
  p.Rect({-0.5f, -0.235f}, {0.5f, -0.165f}, Fill::Solid(pal::kSteelDark));
  return p.Finish();
}

// One jaw of a stamper, teeth on its right; the other jaw is this one flipped.
Texture Stamper() {
  Painter p({1.0f, 1.7f}, kPpu);
  OutlinedBox(p, {-0.12f, 0.0f}, {0.6f, 1.56f}, 0.08f, Fill::Linear({-0.42f, 0.0f}, pal::kSteelDark, {0.18f, 0.0f}, pal::kSteel));
  // Teeth sit at y -0.6, -0.2, 0.2 and 0.6 with their bases on the plate's right edge, x = 0.18.
  // Each is 0.34 tall in a pitch of 0.4.
  for (int i = 0; i < 4; ++i) {
    const float y = -0.6f + 0.4f * static_cast<float>(i);
    const Vec2 tooth[3] = {{0.18f, y - 0.17f}, {0.18f, y + 0.17f}, {0.44f, y}};
    OutlinedPolygon(p, tooth, Fill::Vertical(y + 0.17f, pal::kSteelLight, y - 0.17f, pal::kSteelDark));
  }
  p.Rect({-0.42f, 0.52f}, {0.18f, 0.72f}, Fill::Solid(pal::kHazard).Atop());
  p.Rect({-0.42f, -0.72f}, {0.18f, -0.52f}, Fill::Solid(pal::kHazard).Atop());
  for (float y : {0.62f, -0.62f})
    for (float x : {-0.3f, -0.05f}) {
      // The top edge is shifted 0.06 to the right of the bottom one for the slant; y +- 0.1
      // matches the height of the band.
      const Vec2 stripe[4] = {{x - 0.06f, y - 0.1f}, {x + 0.04f, y - 0.1f}, {x + 0.1f, y + 0.1f}, {x, y + 0.1f}};
      p.Polygon(stripe, Fill::Solid(pal::kHazardDark).Atop());
    }
  for (float y : {-0.3f, 0.0f, 0.3f}) p.Circle({-0.26f, y}, 0.04f, Fill::Solid(pal::kRivet));
  return p.Finish();
}

Texture Spider() {
  Painter p({1.4f, 1.2f}, kPpu);
  const Color body = Color::Hex(0x3E2F55), bodyLight = Color::Hex(0x6A5590);
  const Fill ink = Fill::Solid(pal::kInk);
  for (float sign : {-1.0f, 1.0f})
    for (int i = 0; i < 4; ++i) {
      // Runs -1.5, -0.5, 0.5, 1.5 from the top leg down. On the right side, i = 0 puts the knee at
      // (0.495, 0.33) and the foot at (0.54, -0.145); i = 3 puts them at (0.495, -0.03) and (0.54,
      // -0.415).
      const float spread = static_cast<float>(i) - 1.5f;
      const Vec2 knee{sign * (0.42f + 0.05f * std::fabs(spread)), 0.15f - 0.12f * spread};
      const Vec2 foot{sign * (0.6f - 0.04f * std::fabs(spread)), -0.28f - 0.09f * spread};
      const Vec2 leg[3] = {{sign * 0.15f, -0.02f - 0.04f * spread}, knee, foot};
      // Wide ink under narrow colour leaves 0.02 of outline on each side. Legs come before the
      // body so that it covers their roots.
      p.Polyline(leg, 0.075f, ink);
      p.Polyline(leg, 0.035f, Fill::Solid(bodyLight));
    }
  OutlinedEllipse(p, {0.0f, 0.08f}, {0.34f, 0.3f}, Fill::Radial({-0.1f, 0.2f}, 0.45f, bodyLight, body));
  OutlinedEllipse(p, {0.0f, -0.22f}, {0.22f, 0.15f}, Fill::Solid(body));
  for (float x : {-0.13f, 0.13f}) {
    OutlinedCircle(p, {x, 0.08f}, 0.1f, Fill::Solid(pal::kWhite), 0.03f);
    // The pupil sits 0.026 towards the middle and 0.03 below the eye's centre. The glint is
    // shifted left in both eyes, not mirrored, as if lit from one side.
    p.Circle({x * 0.8f, 0.05f}, 0.05f, ink);
    p.Circle({x * 0.8f - 0.015f, 0.07f}, 0.015f, Fill::Solid(pal::kWhite));
  }
  for (float x : {-0.06f, 0.06f}) {
    const Vec2 fang[3] = {{x - 0.03f, -0.3f}, {x + 0.03f, -0.3f}, {x, -0.4f}};
    p.Polygon(fang, Fill::Solid(pal::kWhite));
  }
  p.Circle({0.0f, 0.4f}, 0.04f, Fill::Solid(pal::kSteel));  // where the thread holds
  return p.Finish();
}

// A turret whose barrel points up, the way its beam leaves.
Texture LaserGun() {
  Painter p({1.0f, 1.1f}, kPpu);
  // Painted back to front: the barrel spans y -0.06 to 0.5, the dome then covers its lower end,
  // and the base covers the bottom of the dome.
  OutlinedBox(p, {0.0f, 0.22f}, {0.26f, 0.56f}, 0.04f, Fill::Linear({-0.13f, 0.0f}, pal::kSteelLight, {0.13f, 0.0f}, pal::kSteelDark));
  p.Rect({-0.13f, 0.32f}, {0.13f, 0.37f}, Fill::Solid(pal::kSteelDark).Atop());
  OutlinedCircle(p, {0.0f, -0.12f}, 0.32f, Fill::Radial({-0.1f, 0.0f}, 0.4f, pal::kPanelLight, pal::kPanelDark));
  OutlinedBox(p, {0.0f, -0.4f}, {0.86f, 0.2f}, 0.06f, Fill::Vertical(-0.3f, pal::kSteel, -0.5f, pal::kSteelDark));
  p.Circle({0.0f, 0.5f}, 0.09f, Fill::Solid(pal::kLaser.WithAlpha(0.45f)));
  OutlinedCircle(p, {0.0f, 0.5f}, 0.06f, Fill::Radial({0.0f, 0.5f}, 0.06f, pal::kWhite, pal::kLaser), 0.025f);
  OutlinedCircle(p, {0.0f, -0.12f}, 0.11f, Fill::Radial({0.0f, -0.12f}, 0.11f, Color::Hex(0xFF9AA0), pal::kLaser), 0.03f);
  // Comes last so that the shine also crosses the lens in the middle of the dome.
  Shine(p, {0.0f, -0.12f}, 0.32f);
  return p.Finish();
}

}  // namespace

void AddHazardArt(RecipeList& out) {
  out.push_back({"saw", Saw});
  out.push_back({"spike", Spike});
  out.push_back({"stamper", Stamper});
  out.push_back({"spider", Spider});
  out.push_back({"laser_gun", LaserGun});
}

}  // namespace art
