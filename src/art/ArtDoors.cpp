// Exit gates of both balls in both themes, the cage and the portals.
#include <cmath>

#include "platform/math/Mathf.h"
#include "art/ArtKit.h"
#include "art/Palette.h"

namespace art {
namespace {

namespace pal = palette;

// The ball's emblem: a white disc with the mark in the ball's colour.
void Emblem(Painter& p, Mark mark, Vec2 c, float r) {
  OutlinedCircle(p, c, r, Fill::Solid(pal::kWhite));
  DrawMark(p, mark, c, r * 1.15f, Fill::Solid(MarkColor(mark)));
}

// The forest gate's parts share one picture size and centre, so a door drawn
// alone sits in the frame drawn alone exactly where the whole gate has it.
constexpr Vec2 kGateSize{1.6f, 2.2f};

// A stone arch.
void ForestArch(Painter& p) {
  const Fill ink = Fill::Solid(pal::kInk);
  p.Box({0.0f, -0.15f}, {1.5f + 2 * kOutline, 1.8f + 2 * kOutline}, 0.02f, ink);
  p.Circle({0.0f, 0.3f}, 0.75f + kOutline, ink);
  p.Box({0.0f, -0.15f}, {1.5f, 1.8f}, 0.0f, Fill::Solid(pal::kStone));
  p.Circle({0.0f, 0.3f}, 0.75f, Fill::Solid(pal::kStone));
  for (int i = 0; i < 7; ++i) {
    const float a = (15.0f + 25.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
    p.Line(Vec2{0.0f, 0.3f} + Vec2{std::cos(a), std::sin(a)} * 0.52f, Vec2{0.0f, 0.3f} + Vec2{std::cos(a), std::sin(a)} * 0.75f,
           0.025f, Fill::Solid(pal::kStoneDark).Atop());
  }
}

// The door opening's shape (a box under a half disc), grown by `grow`.
void ForestOpening(Painter& p, float grow, const Fill& fill) {
  p.Box({0.0f, -0.3f}, {1.04f + 2 * grow, 1.5f}, 0.0f, fill);
  p.Circle({0.0f, 0.3f}, 0.52f + grow, fill);
}

// The plank door, a banner in the ball's colour on it.
void ForestDoorPanel(Painter& p, Mark mark) {
  ForestOpening(p, kOutline, Fill::Solid(pal::kInk));
  const Fill wood = Fill::Vertical(0.8f, pal::kWoodLight, -1.05f, pal::kWoodDark);
  ForestOpening(p, 0.0f, wood);
  for (float x : {-0.26f, 0.0f, 0.26f}) p.Rect({x - 0.012f, -1.05f}, {x + 0.012f, 0.82f}, Fill::Solid(pal::kWoodDark).Atop());
  for (float y : {-0.7f, 0.15f}) p.Rect({-0.52f, y - 0.05f}, {0.52f, y + 0.05f}, Fill::Solid(pal::kSteelDark).Atop());
  // The banner: the ball's colour, its mark on a white disc.
  const Vec2 banner[5] = {{-0.4f, 0.66f}, {0.4f, 0.66f}, {0.4f, -0.14f}, {0.0f, -0.3f}, {-0.4f, -0.14f}};
  OutlinedPolygon(p, banner, Fill::Vertical(0.62f, MarkColor(mark), -0.26f, MarkDark(mark)));
  Emblem(p, mark, {0.0f, 0.24f}, 0.27f);
}

void ForestSill(Painter& p) { p.Rect({-0.8f, -1.1f}, {0.8f, -1.02f}, Fill::Solid(pal::kStoneDark)); }

// A stone arch around a plank door, a banner in the ball's colour over it.
Texture ForestGate(Mark mark) {
  Painter p(kGateSize, kPpu);
  ForestArch(p);
  ForestDoorPanel(p, mark);
  ForestSill(p);
  return p.Finish();
}

// The arch alone, its doorway cut through and the ball's mark on the
// keystone, for an exit whose door rolls up into it.
Texture ForestFrame(Mark mark) {
  Painter p(kGateSize, kPpu);
  ForestArch(p);
  ForestOpening(p, kOutline, Fill::Solid(pal::kInk));
  ForestOpening(p, 0.0f, Fill::Cut());
  ForestSill(p);
  Emblem(p, mark, {0.0f, 0.94f}, 0.09f);
  return p.Finish();
}

Texture ForestDoor(Mark mark) {
  Painter p(kGateSize, kPpu);
  ForestDoorPanel(p, mark);
  return p.Finish();
}

// A steel frame with a lit sign of the ball's mark.
void FactoryFramePanel(Painter& p, Mark mark) {
  OutlinedBox(p, {0.0f, -0.05f}, {1.46f, 2.0f}, 0.06f, Fill::Vertical(1.0f, pal::kSteel, -1.0f, pal::kSteelDark));
  OutlinedBox(p, {0.0f, 0.68f}, {1.0f, 0.48f}, 0.06f, Fill::Solid(pal::kWallDark));
  p.Box({0.0f, 0.68f}, {0.9f, 0.38f}, 0.05f, Fill::Radial({0.0f, 0.68f}, 0.5f, MarkLight(mark), MarkColor(mark)));
  DrawMark(p, mark, {0.0f, 0.68f}, 0.32f, Fill::Solid(pal::kWhite));
  for (float x : {-0.64f, 0.64f})
    for (float y : {-0.92f, 0.92f}) p.Circle({x, y}, 0.035f, Fill::Solid(pal::kRivet));
}

// The shutter: slats over a dark opening, hazard stripes at its foot.
void FactoryShutter(Painter& p) {
  OutlinedBox(p, {0.0f, -0.42f}, {1.1f, 1.1f}, 0.02f, Fill::Solid(pal::kWallDark));
  for (int i = 0; i < 6; ++i) {
    const float y = 0.04f - 0.16f * static_cast<float>(i);
    p.Rect({-0.55f, y - 0.065f}, {0.55f, y + 0.065f}, Fill::Vertical(y + 0.065f, pal::kPanelLight, y - 0.065f, pal::kPanel));
  }
  p.Rect({-0.55f, -0.97f}, {0.55f, -0.85f}, Fill::Solid(pal::kHazard));
  for (int i = 0; i < 5; ++i) {
    const float x = -0.55f + 0.24f * static_cast<float>(i);
    const Vec2 stripe[4] = {{x, -0.97f}, {x + 0.1f, -0.97f}, {x + 0.22f, -0.85f}, {x + 0.12f, -0.85f}};
    p.Polygon(stripe, Fill::Solid(pal::kHazardDark).Atop());
  }
}

// A steel frame with a shutter door and a lit sign of the ball's mark above.
Texture FactoryGate(Mark mark) {
  Painter p(kGateSize, kPpu);
  FactoryFramePanel(p, mark);
  FactoryShutter(p);
  return p.Finish();
}

Texture FactoryFrame(Mark mark) {
  Painter p(kGateSize, kPpu);
  FactoryFramePanel(p, mark);
  OutlinedBox(p, {0.0f, -0.42f}, {1.1f, 1.1f}, 0.02f, Fill::Solid(pal::kInk));
  p.Box({0.0f, -0.42f}, {1.1f, 1.1f}, 0.0f, Fill::Cut());
  return p.Finish();
}

Texture FactoryDoor() {
  Painter p(kGateSize, kPpu);
  FactoryShutter(p);
  return p.Finish();
}

// The two-leaf exit: a stone wall 2.4 wide with a square doorway, the
// leaves sliding apart into pockets behind its sides. Frame and leaf share
// the gate's height and floor line, so the leaves drawn alone fit the opening.
constexpr Vec2 kSlideFrameSize{2.4f, 2.2f};
constexpr float kSlideOpeningTop = 0.78f;
constexpr float kSlideOpeningBottom = -1.02f;
constexpr float kSlideLeafWidth = 0.52f;

// The doorway cut through a two-leaf frame, outlined, under a lintel of the
// ball's colour.
void SlideOpening(Painter& p, Mark mark) {
  p.Rect({-kSlideLeafWidth - kOutline, kSlideOpeningBottom}, {kSlideLeafWidth + kOutline, kSlideOpeningTop + kOutline},
         Fill::Solid(pal::kInk));
  p.Rect({-kSlideLeafWidth, kSlideOpeningBottom}, {kSlideLeafWidth, kSlideOpeningTop}, Fill::Cut());
  OutlinedBox(p, {0.0f, 0.87f}, {0.7f, 0.16f}, 0.04f, Fill::Solid(MarkColor(mark)));
}

// A leaf's outline and its body, lit from the top.
void SlideLeafPanel(Painter& p, Color light, Color dark) {
  const float half = kSlideLeafWidth * 0.5f;
  p.Rect({-half, kSlideOpeningBottom}, {half, kSlideOpeningTop}, Fill::Solid(pal::kInk));
  p.Rect({-half + kOutline, kSlideOpeningBottom}, {half - kOutline, kSlideOpeningTop - kOutline},
         Fill::Vertical(kSlideOpeningTop, light, kSlideOpeningBottom, dark));
}

Texture SlideFrame(Mark mark) {
  Painter p(kSlideFrameSize, kPpu);
  const Fill ink = Fill::Solid(pal::kInk);
  p.Box({0.0f, -0.1f}, {2.3f + 2 * kOutline, 1.95f + 2 * kOutline}, 0.04f, ink);
  p.Box({0.0f, -0.1f}, {2.3f, 1.95f}, 0.04f, Fill::Vertical(0.9f, pal::kStone, -1.05f, pal::kStoneDark));
  // Courses of stone, offset row by row.
  for (int row = 0; row < 5; ++row) {
    const float y = -0.7f + 0.38f * static_cast<float>(row);
    p.Rect({-1.15f, y - 0.012f}, {1.15f, y + 0.012f}, Fill::Solid(pal::kStoneDark).Atop());
    for (float x = (row % 2 ? -0.9f : -0.7f); x < 1.15f; x += 0.45f)
      p.Rect({x - 0.012f, y}, {x + 0.012f, y + 0.38f}, Fill::Solid(pal::kStoneDark).Atop());
  }
  // The lintel carries the ball's colour, the wall on each side its emblem.
  SlideOpening(p, mark);
  for (float x : {-0.86f, 0.86f}) Emblem(p, mark, {x, 0.25f}, 0.22f);
  p.Rect({-1.2f, -1.1f}, {1.2f, -1.02f}, Fill::Solid(pal::kStoneDark));
  return p.Finish();
}

// One leaf: planks with the ball's mark, the same picture for both sides.
Texture SlideLeaf(Mark mark) {
  Painter p({kSlideLeafWidth + 0.1f, kSlideFrameSize.y}, kPpu);
  const float half = kSlideLeafWidth * 0.5f;
  SlideLeafPanel(p, pal::kWoodLight, pal::kWoodDark);
  p.Rect({-0.012f, kSlideOpeningBottom}, {0.012f, kSlideOpeningTop}, Fill::Solid(pal::kWoodDark).Atop());
  for (float y : {-0.7f, 0.45f}) p.Rect({-half, y - 0.045f}, {half, y + 0.045f}, Fill::Solid(pal::kSteelDark).Atop());
  for (float y : {0.15f, -0.4f}) Emblem(p, mark, {0.0f, y}, 0.2f);
  return p.Finish();
}

// The factory's two-leaf exit: a riveted steel bulkhead with a lit sign of the
// ball's mark over the doorway, the same size and opening as the stone one.
Texture FactorySlideFrame(Mark mark) {
  Painter p(kSlideFrameSize, kPpu);
  OutlinedBox(p, {0.0f, -0.1f}, {2.3f, 1.95f}, 0.06f, Fill::Vertical(0.9f, pal::kPanel, -1.05f, pal::kPanelDark));
  for (float x : {-0.86f, 0.86f}) {
    p.Box({x, -0.1f}, {0.5f, 1.7f}, 0.04f, Fill::Vertical(0.75f, pal::kPanelLight, -0.95f, pal::kPanel).Atop());
    for (float y : {-0.85f, 0.65f}) p.Circle({x, y}, 0.035f, Fill::Solid(pal::kRivet));
  }
  SlideOpening(p, mark);
  for (float x : {-0.86f, 0.86f}) {
    p.Box({x, 0.25f}, {0.42f, 0.42f}, 0.05f, Fill::Radial({x, 0.25f}, 0.3f, MarkLight(mark), MarkColor(mark)));
    DrawMark(p, mark, {x, 0.25f}, 0.26f, Fill::Solid(pal::kWhite));
  }
  p.Rect({-1.2f, -1.1f}, {1.2f, -1.02f}, Fill::Solid(pal::kHazard));
  return p.Finish();
}

// One steel leaf, slatted, hazard stripes at its foot and the ball's mark
// twice on it; the same picture for both sides.
Texture FactorySlideLeaf(Mark mark) {
  Painter p({kSlideLeafWidth + 0.1f, kSlideFrameSize.y}, kPpu);
  const float half = kSlideLeafWidth * 0.5f;
  SlideLeafPanel(p, pal::kSteelLight, pal::kSteelDark);
  for (float y = -0.55f; y < 0.7f; y += 0.25f)
    p.Rect({-half + kOutline, y - 0.012f}, {half - kOutline, y + 0.012f}, Fill::Solid(pal::kSteelDark).Atop());
  p.Rect({-half + kOutline, kSlideOpeningBottom}, {half - kOutline, kSlideOpeningBottom + 0.14f}, Fill::Solid(pal::kHazard).Atop());
  for (float x : {-half, 0.0f}) {
    const Vec2 stripe[4] = {{x, kSlideOpeningBottom}, {x + 0.1f, kSlideOpeningBottom},
                            {x + 0.22f, kSlideOpeningBottom + 0.14f}, {x + 0.12f, kSlideOpeningBottom + 0.14f}};
    p.Polygon(stripe, Fill::Solid(pal::kHazardDark).Atop());
  }
  for (float y : {0.15f, -0.4f}) Emblem(p, mark, {0.0f, y}, 0.2f);
  return p.Finish();
}

Texture Cage() {
  Painter p({1.8f, 1.8f}, kPpu);
  for (int i = 0; i < 6; ++i) {
    const float x = -0.65f + 0.26f * static_cast<float>(i);
    p.Box({x, 0.0f}, {0.07f + 2 * kOutline, 1.5f}, 0.03f, Fill::Solid(pal::kInk));
    p.Box({x, 0.0f}, {0.07f, 1.5f}, 0.03f, Fill::Linear({x - 0.035f, 0.0f}, pal::kSteelLight, {x + 0.035f, 0.0f}, pal::kSteelDark));
  }
  for (float y : {-0.78f, 0.78f}) OutlinedBox(p, {0.0f, y}, {1.66f, 0.16f}, 0.06f, Fill::Vertical(y + 0.08f, pal::kSteel, y - 0.08f, pal::kSteelDark));
  p.Arc({0.0f, 0.86f}, 0.16f, 0.06f, 0.0f, 180.0f, Fill::Solid(pal::kInk));
  p.Arc({0.0f, 0.86f}, 0.16f, 0.03f, 0.0f, 180.0f, Fill::Solid(pal::kSteel));
  // A padlock on the front bar.
  p.Arc({0.0f, -0.58f}, 0.07f, 0.07f, 0.0f, 180.0f, Fill::Solid(pal::kInk));
  p.Arc({0.0f, -0.58f}, 0.07f, 0.035f, 0.0f, 180.0f, Fill::Solid(pal::kSteel));
  OutlinedBox(p, {0.0f, -0.68f}, {0.22f, 0.17f}, 0.04f, Fill::Vertical(-0.6f, pal::kGoldLight, -0.76f, pal::kGoldDark));
  p.Circle({0.0f, -0.67f}, 0.025f, Fill::Solid(pal::kInk));
  return p.Finish();
}

// An oval swirl; a pair of portals takes one colour each.
Texture Portal(Color color) {
  Painter p({1.3f, 1.9f}, kPpu);
  const Vec2 radii{0.56f, 0.86f};
  p.Ellipse({}, radii + Vec2{0.06f, 0.06f}, Fill::Solid(color.WithAlpha(0.35f)));
  OutlinedEllipse(p, {}, radii, Fill::Radial({}, 0.86f, Color::Hex(0x1B1330), color));
  for (int i = 0; i < 3; ++i) {
    const float k = 0.8f - 0.22f * static_cast<float>(i);
    p.Ellipse({}, radii * k, Fill::Solid(Color::Lerp(color, pal::kWhite, 0.2f * i).WithAlpha(0.35f)).Atop());
  }
  // Spiral arms: short arcs on an ellipse, turning inward.
  for (int arm = 0; arm < 3; ++arm) {
    std::vector<Vec2> spiral;
    for (int i = 0; i <= 16; ++i) {
      const float t = static_cast<float>(i) / 16.0f;
      const float a = (120.0f * arm + 220.0f * t) * Mathf::Deg2Rad;
      spiral.push_back({std::cos(a) * radii.x * (0.85f - 0.6f * t), std::sin(a) * radii.y * (0.85f - 0.6f * t)});
    }
    p.Polyline(spiral, 0.05f, Fill::Solid(Color::Lerp(color, pal::kWhite, 0.55f)).Atop());
  }
  p.Ellipse({}, radii * 0.18f, Fill::Solid(pal::kWhite.WithAlpha(0.85f)));
  return p.Finish();
}

}  // namespace

void AddDoorArt(RecipeList& out) {
  for (Mark mark : {Mark::Red, Mark::Blue}) {
    out.push_back({std::string("forest/gate_") + MarkSuffix(mark), [mark] { return ForestGate(mark); }});
    out.push_back({std::string("factory/gate_") + MarkSuffix(mark), [mark] { return FactoryGate(mark); }});
    out.push_back({std::string("forest/gate_frame_") + MarkSuffix(mark), [mark] { return ForestFrame(mark); }});
    out.push_back({std::string("factory/gate_frame_") + MarkSuffix(mark), [mark] { return FactoryFrame(mark); }});
    out.push_back({std::string("forest/gate_door_") + MarkSuffix(mark), [mark] { return ForestDoor(mark); }});
    out.push_back({std::string("factory/gate_door_") + MarkSuffix(mark), FactoryDoor});
    out.push_back({std::string("forest/slide_frame_") + MarkSuffix(mark), [mark] { return SlideFrame(mark); }});
    out.push_back({std::string("forest/slide_leaf_") + MarkSuffix(mark), [mark] { return SlideLeaf(mark); }});
    out.push_back({std::string("factory/slide_frame_") + MarkSuffix(mark), [mark] { return FactorySlideFrame(mark); }});
    out.push_back({std::string("factory/slide_leaf_") + MarkSuffix(mark), [mark] { return FactorySlideLeaf(mark); }});
  }
  out.push_back({"cage", Cage});
  out.push_back({"portal_a", [] { return Portal(palette::kPortalA); }});
  out.push_back({"portal_b", [] { return Portal(palette::kPortalB); }});
}

}  // namespace art
