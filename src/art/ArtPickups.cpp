// Coins, hearts, the coin magnet and the two keys.
#include <cmath>

#include "platform/math/Mathf.h"
#include "art/ArtKit.h"
#include "art/Palette.h"

namespace art {
namespace {

namespace pal = palette;

// The outer disc shades from light to dark going down and the inner one from dark to light, so the
// face looks sunk inside a raised rim 0.09 wide.
Texture Coin() {
  Painter p({0.8f, 0.8f}, kPpu);
  OutlinedCircle(p, {}, 0.34f, Fill::Vertical(0.34f, pal::kGoldLight, -0.34f, pal::kGoldDark));
  p.Circle({}, 0.25f, Fill::Vertical(0.25f, pal::kGoldDark, -0.25f, pal::kGold));
  const std::vector<Vec2> star = Star({0.0f, -0.01f}, 0.17f, 0.075f, 5);
  // The dark copy goes down first, shifted right and down by 0.012, so a thin shadow shows at the
  // star's lower right.
  p.Polygon(Translated(star, {0.012f, -0.012f}), Fill::Solid(pal::kGoldDark));
  p.Polygon(star, Fill::Solid(pal::kGoldLight));
  Shine(p, {}, 0.34f);
  return p.Finish();
}

// The classic heart curve, scaled to fit half-size s.
std::vector<Vec2> HeartOutline(Vec2 c, float s) {
  std::vector<Vec2> out;
  // The loop stops at 47, because i = 48 would give t = 2 pi and repeat the first point.
  for (int i = 0; i < 48; ++i) {
    const float t = 2.0f * Mathf::PI * static_cast<float>(i) / 48.0f;
    // Sine is negative for half the loop. The exponent must stay a whole odd number: the cube
    // keeps the sign and draws the left half, while a fractional power of a negative base gives
    // NaN.
    const float x = 16.0f * std::pow(std::sin(t), 3.0f);
    const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
    // The raw curve spans x from -16 to 16 and has its lowest point at y = -17; adding 2 moves it
    // nearer the middle. With s = 0.34 the scale is 0.02, so the sides reach 0.32 and the bottom
    // tip lies at -0.3.
    out.push_back(c + Vec2{x, y + 2.0f} * (s / 17.0f));
  }
  return out;
}

Texture Heart() {
  Painter p({0.8f, 0.8f}, kPpu);
  const std::vector<Vec2> heart = HeartOutline({}, 0.34f);
  // The rim is the same heart enlarged about the origin, so its width grows with distance from
  // there: about 0.04 at the sides, but less than 0.02 in the dip at the top.
  p.Polygon(Scaled(heart, {}, 1.13f), Fill::Solid(pal::kInk));
  p.Polygon(heart, Fill::Vertical(0.3f, pal::kHeart, -0.3f, pal::kHeartDark));
  p.Ellipse({-0.13f, 0.1f}, {0.08f, 0.05f}, Fill::Solid(pal::kHighlight).Atop());
  p.Circle({-0.2f, 0.02f}, 0.025f, Fill::Solid(pal::kHighlight).Atop());
  return p.Finish();
}

Texture Magnet() {
  Painter p({0.9f, 0.9f}, kPpu);
  const Color body = Color::Hex(0x8E5BD8), bodyDark = Color::Hex(0x5B3499);
  const Vec2 c{0.0f, 0.06f};
  // All the ink goes down before any colour. Outlining each piece in turn would leave dark lines
  // where the arc meets the legs.
  p.Arc(c, 0.24f, 0.2f + 2 * kOutline, 180.0f, 360.0f, Fill::Solid(pal::kInk));
  // One ink box backs both coloured parts of a leg: it spans y 0.03 to 0.37 before the outline,
  // the body takes 0.03 to 0.23 and the steel tip 0.23 to 0.37.
  for (float x : {-0.24f, 0.24f}) p.Box({x, 0.2f}, {0.2f + 2 * kOutline, 0.34f + 2 * kOutline}, 0.03f, Fill::Solid(pal::kInk));
  p.Arc(c, 0.24f, 0.2f, 180.0f, 360.0f, Fill::Vertical(-0.1f, body, -0.3f, bodyDark));
  for (float x : {-0.24f, 0.24f}) {
    // The legs are centred on the arc's radius and share its 0.2 width. They start 0.03 below the
    // arc's centre line, so no gap opens at the join.
    p.Box({x, 0.13f}, {0.2f, 0.2f}, 0.0f, Fill::Solid(body));
    p.Box({x, 0.3f}, {0.2f, 0.14f}, 0.03f, Fill::Vertical(0.37f, pal::kSteelLight, 0.23f, pal::kSteelDark));
  }
  p.Arc(c, 0.3f, 0.04f, 200.0f, 250.0f, Fill::Solid(pal::kHighlight).Atop());
  // Two sparks between the poles.
  for (float sign : {-1.0f, 1.0f}) {
    const Vec2 spark[] = {{sign * 0.06f, 0.44f}, {sign * 0.02f, 0.36f}, {sign * 0.07f, 0.34f}, {sign * 0.03f, 0.26f}};
    p.Polyline(spark, 0.03f, Fill::Solid(pal::kGold));
  }
  return p.Finish();
}

// A key lying on its side, bow left: the bow is the ball's mark, hole and all.
Texture Key(Mark mark) {
  Painter p({1.1f, 0.6f}, kPpu);
  const Vec2 bow{-0.27f, 0.0f};
  // One gradient serves the shaft, teeth and bow, so the separate pieces shade as a single
  // casting.
  const Fill metal = Fill::Vertical(0.22f, MarkLight(mark), -0.22f, MarkColor(mark));
  const Fill ink = Fill::Solid(pal::kInk);
  // Shaft and teeth.
  p.Box({0.18f, 0.0f}, {0.66f + 2 * kOutline, 0.11f + 2 * kOutline}, 0.05f, ink);
  p.Box({0.38f, -0.09f}, {0.09f + 2 * kOutline, 0.14f + 2 * kOutline}, 0.02f, ink);
  p.Box({0.24f, -0.08f}, {0.08f + 2 * kOutline, 0.1f + 2 * kOutline}, 0.02f, ink);
  const float bowSize = 0.5f;
  DrawMark(p, mark, bow, bowSize + 0.12f, ink);
  // The metal pass repeats the ink shapes without their margins. It has to follow the whole ink
  // pass, or the outlines of the teeth would cross the shaft.
  p.Box({0.18f, 0.0f}, {0.66f, 0.11f}, 0.04f, metal);
  p.Box({0.38f, -0.09f}, {0.09f, 0.14f}, 0.02f, metal);
  p.Box({0.24f, -0.08f}, {0.08f, 0.1f}, 0.02f, metal);
  DrawMark(p, mark, bow, bowSize, metal);
  // The hole goes through: the same mark, smaller, cut out with its own rim.
  DrawMark(p, mark, bow, bowSize * 0.45f + 0.1f, ink);
  // The hole is 0.225 in size and the ink below it 0.325, so cutting last leaves a dark ring. In
  // the other order the ink would fill the hole again.
  DrawMark(p, mark, bow, bowSize * 0.45f, Fill::Cut());
  p.Rect({-0.05f, 0.015f}, {0.5f, 0.04f}, Fill::Solid(pal::kHighlight).Atop());
  return p.Finish();
}

// Marks a pickup that asks for a video: a small screen with a play sign.
Texture AdBadge() {
  Painter p({0.6f, 0.46f}, kPpu);
  OutlinedBox(p, {}, {0.5f, 0.36f}, 0.08f, Fill::Vertical(0.18f, pal::kGoldLight, -0.18f, pal::kGold));
  const Vec2 play[3] = {{-0.08f, 0.1f}, {-0.08f, -0.1f}, {0.11f, 0.0f}};
  p.Polygon(play, Fill::Solid(pal::kInk));
  return p.Finish();
}

}  // namespace

void AddPickupArt(RecipeList& out) {
  out.push_back({"coin", Coin});
  out.push_back({"heart", Heart});
  out.push_back({"magnet", Magnet});
  out.push_back({"ad_badge", AdBadge});
  // The lambda copies mark, because the loop variable is gone by the time a stored recipe runs.
  for (Mark mark : {Mark::Red, Mark::Blue})
    out.push_back({std::string("key_") + MarkSuffix(mark), [mark] { return Key(mark); }});
}

}  // namespace art
