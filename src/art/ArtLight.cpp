// Mirrors and light receivers.
#include <cmath>

#include "platform/math/Mathf.h"
#include "art/ArtKit.h"
#include "art/Palette.h"

namespace art {
namespace {

namespace pal = palette;

// A flat mirror lying along x: it reflects about its up axis.
Texture Mirror() {
  // The canvas is measured in units from its centre, so x runs from -0.85 to 0.85 here. The body
  // is 1.6 wide, which leaves 0.05 free at each side for the outline.
  Painter p({1.7f, 0.4f}, kPpu);
  OutlinedBox(p, {}, {1.6f, 0.26f}, 0.06f, Fill::Solid(pal::kSteelDark));
  p.Box({0.0f, 0.02f}, {1.48f, 0.14f}, 0.04f, Fill::Linear({-0.7f, 0.1f}, Color::Hex(0xEAF8FF), {0.7f, -0.1f}, Color::Hex(0x9CC9E6)));
  for (float x : {-0.45f, -0.3f, 0.35f}) {
    // Each glint is a slanted strip whose ends match the glass, y -0.05 to 0.09. For x = 0.35 the
    // bottom runs from 0.35 to 0.41 and the top from 0.41 to 0.47.
    const Vec2 streak[4] = {{x, -0.05f}, {x + 0.06f, -0.05f}, {x + 0.12f, 0.09f}, {x + 0.06f, 0.09f}};
    p.Polygon(streak, Fill::Solid(pal::kWhite.WithAlpha(0.8f)).Atop());
  }
  p.Circle({0.0f, -0.06f}, 0.05f, Fill::Solid(pal::kRivet));
  return p.Finish();
}

// A crystal in a socket: dim while no beam reaches it, glowing when lit.
Texture Receiver(bool lit) {
  Painter p({1.1f, 1.1f}, kPpu);
  const Vec2 c{0.0f, 0.05f};
  if (lit) {
    // The glow and rays are painted before the socket and the gem, which then cover their inner
    // parts.
    p.Circle(c, 0.52f, Fill::Radial(c, 0.52f, pal::kLight.WithAlpha(0.8f), pal::kLight.WithAlpha(0.0f)));
    for (int i = 0; i < 8; ++i) {
      // The angles are odd multiples of 22.5 degrees: i = 0 gives 22.5, i = 7 gives 337.5. The
      // rays stand 45 degrees apart and none points straight up or sideways.
      const float a = 22.5f * static_cast<float>(2 * i + 1) * Mathf::Deg2Rad;
      const Vec2 d{std::cos(a), std::sin(a)};
      p.Line(c + d * 0.34f, c + d * 0.48f, 0.04f, Fill::Solid(pal::kLight));
    }
  }
  OutlinedBox(p, {0.0f, -0.34f}, {0.6f, 0.2f}, 0.05f, Fill::Vertical(-0.24f, pal::kSteel, -0.44f, pal::kSteelDark));
  const std::vector<Vec2> gem = {{0.0f, 0.36f}, {0.2f, 0.12f}, {0.14f, -0.22f}, {-0.14f, -0.22f}, {-0.2f, 0.12f}};
  const Color top = lit ? pal::kWhite : Color::Hex(0xA7B8C8), bottom = lit ? pal::kGold : Color::Hex(0x5E6E80);
  OutlinedPolygon(p, gem, Fill::Vertical(0.36f, top, -0.22f, bottom));
  // This facet shares the gem's tip and left shoulder, so those corners must move together.
  const Vec2 facet[3] = {{0.0f, 0.36f}, {-0.2f, 0.12f}, {0.0f, 0.05f}};
  p.Polygon(facet, Fill::Solid(pal::kWhite.WithAlpha(lit ? 0.8f : 0.4f)).Atop());
  p.Line({0.0f, 0.05f}, {0.0f, -0.2f}, 0.02f, Fill::Solid(pal::kInk.WithAlpha(0.35f)).Atop());
  return p.Finish();
}

}  // namespace

// Adding a recipe stores a name and a function; nothing is painted here. Receiver needs a flag, so
// two lambdas fix it. Both states share one canvas size and one gem outline, so swapping the
// pictures does not shift the crystal.
void AddLightArt(RecipeList& out) {
  out.push_back({"mirror", Mirror});
  out.push_back({"receiver_off", [] { return Receiver(false); }});
  out.push_back({"receiver_on", [] { return Receiver(true); }});
}

}  // namespace art
