// The reward screens: the lucky-spin wheel of eight coloured wedges with its
// studded rim, the pointer that marks the prize, and the daily gift's box.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/ArtKit.h"
#include "art/Palette.h"

namespace art {
namespace {

namespace pal = palette;
// Reward pictures have four times the library's base density, so the same shape in units takes
// four times as many pixels along each side.
constexpr float kRewardPpu = ArtLibrary::kPixelsPerUnit * 4.0f;
// Wedge and the stud loop in Wheel write the 45-degree step out as a number, so a new count means
// changing them too. The count must stay even, or the first and last wedges would share a colour.
constexpr int kWheelWedges = 8;
constexpr float kWheelRadius = 0.46f;

// Wedge i spans 45 degrees centred on 90 + 45 i, where slot i sits.
std::vector<Vec2> Wedge(int i, float r) {
  std::vector<Vec2> points{{0.0f, 0.0f}};
  const float mid = 90.0f + 45.0f * static_cast<float>(i);
  // The nine arc points include both edges, so neighbours meet exactly. Wedge 1 has its middle at
  // 135 and runs from 112.5 to 157.5 degrees, where wedge 2 begins.
  for (int k = 0; k <= 8; ++k) {
    const float deg = mid - 22.5f + 45.0f * static_cast<float>(k) / 8.0f;
    const float rad = deg * Mathf::Deg2Rad;
    points.push_back({r * std::cos(rad), r * std::sin(rad)});
  }
  return points;
}

Texture Wheel() {
  static const Color kColors[2] = {Color::Hex(0xF29A2E), Color::Hex(0xFFE3A3)};
  Painter p({1.0f, 1.0f}, kRewardPpu);
  OutlinedCircle(p, {}, kWheelRadius, Fill::Solid(Color::Hex(0x7A3E12)));
  // Wedges reach a radius of 0.41, which leaves a brown rim 0.05 wide. The studs below are centred
  // on it, at 0.435.
  for (int i = 0; i < kWheelWedges; ++i) p.Polygon(Wedge(i, kWheelRadius - 0.05f), Fill::Solid(kColors[i % 2]));
  for (int i = 0; i < kWheelWedges; ++i) {
    // The extra 22.5 degrees puts each stud on the border between two wedges: i = 0 gives 112.5.
    const float rad = (90.0f + 45.0f * static_cast<float>(i) + 22.5f) * Mathf::Deg2Rad;
    p.Circle({(kWheelRadius - 0.025f) * std::cos(rad), (kWheelRadius - 0.025f) * std::sin(rad)}, 0.014f,
             Fill::Solid(pal::kWhite));
  }
  // The hub comes last to cover the point where all the wedges meet.
  OutlinedCircle(p, {}, 0.07f, Fill::Solid(Color::Hex(0xC2185B)));
  Shine(p, {}, 0.07f);
  return p.Finish();
}

// Points down at the top of the wheel.
Texture Pointer() {
  Painter p({0.5f, 0.5f}, kRewardPpu);
  const Vec2 tip[3] = {{0.0f, -0.2f}, {0.15f, 0.17f}, {-0.15f, 0.17f}};
  OutlinedPolygon(p, tip, Fill::Solid(Color::Hex(0xE8453C)), 0.03f);
  p.Circle({0.0f, 0.1f}, 0.05f, Fill::Solid(pal::kWhite));
  return p.Finish();
}

Texture GiftBox() {
  Painter p({1.0f, 1.0f}, kRewardPpu);
  OutlinedBox(p, {0.0f, -0.08f}, {0.7f, 0.5f}, 0.04f, Fill::Solid(Color::Hex(0xC2185B)));
  OutlinedBox(p, {0.0f, 0.22f}, {0.8f, 0.16f}, 0.03f, Fill::Solid(Color::Hex(0xE0457E)));
  // The ribbon runs from the body's bottom at -0.33 to the lid's top at 0.3. It is painted after
  // both, so it also crosses the outline between them.
  p.Polygon(std::vector<Vec2>{{-0.06f, -0.33f}, {0.06f, -0.33f}, {0.06f, 0.3f}, {-0.06f, 0.3f}},
            Fill::Solid(Color::Hex(0xFFC53D)));
  // The loops dip to y = 0.29, just under the lid's top edge, so the bow rests on the lid without
  // a gap.
  OutlinedEllipse(p, {-0.12f, 0.36f}, {0.12f, 0.07f}, Fill::Solid(Color::Hex(0xFFC53D)), 0.03f);
  OutlinedEllipse(p, {0.12f, 0.36f}, {0.12f, 0.07f}, Fill::Solid(Color::Hex(0xFFC53D)), 0.03f);
  return p.Finish();
}

// The level gift's box, in a plain and a special colourway: the back wall the
// skin stands against, the frame in front, and the two doors that slide open.
struct BoxColours {
  // The first three colours each fill one layer; ribbon is used for both the stripe and the knob
  // on a door.
  Color back, frame, door, ribbon;
};
// The recipes below keep pointers to these two sets, so they must outlive the recipe list; at
// namespace scope they do.
constexpr BoxColours kPlainBox{Color::Hex(0x2B3F57), Color::Hex(0x8D5A2B), Color::Hex(0xB87A3D), Color::Hex(0xFFC53D)};
constexpr BoxColours kSpecialBox{Color::Hex(0x3A2457), Color::Hex(0x6A3FA0), Color::Hex(0x9C6ADE), Color::Hex(0xFFE082)};

Texture BoxBack(const BoxColours& c) {
  Painter p({1.0f, 1.0f}, kRewardPpu);
  OutlinedBox(p, {}, {0.9f, 0.9f}, 0.06f, Fill::Solid(c.back));
  return p.Finish();
}

// Just the lower and upper bars are painted. The opening between them, y -0.33 to 0.37, stays
// transparent so that the layers behind show through.
Texture BoxFrame(const BoxColours& c) {
  Painter p({1.0f, 1.0f}, kRewardPpu);
  OutlinedBox(p, {0.0f, -0.4f}, {0.96f, 0.14f}, 0.03f, Fill::Solid(c.frame));
  OutlinedBox(p, {0.0f, 0.42f}, {0.96f, 0.1f}, 0.03f, Fill::Solid(c.frame));
  return p.Finish();
}

Texture BoxDoor(const BoxColours& c, bool left) {
  Painter p({0.5f, 1.0f}, kRewardPpu);
  OutlinedBox(p, {}, {0.44f, 0.8f}, 0.03f, Fill::Solid(c.door));
  // The stripe lies on the side where the doors meet: right on the left door, left on the right
  // one. The knob follows the same flag, so the two must flip together.
  const float edge = left ? 0.19f : -0.19f;
  p.Polygon(std::vector<Vec2>{{edge - 0.04f, -0.4f}, {edge + 0.04f, -0.4f}, {edge + 0.04f, 0.4f}, {edge - 0.04f, 0.4f}},
            Fill::Solid(c.ribbon));
  OutlinedCircle(p, {left ? 0.12f : -0.12f, 0.0f}, 0.03f, Fill::Solid(c.ribbon), 0.02f);
  return p.Finish();
}

}  // namespace

void AddRewardArt(RecipeList& out) {
  out.push_back({"rewards/wheel", Wheel});
  out.push_back({"rewards/pointer", Pointer});
  out.push_back({"rewards/gift_box", GiftBox});
  // The loop carries addresses rather than copies of the colours. Each lambda takes its pointer
  // through c = colours, since C++17 does not let a lambda capture a structured binding by its
  // plain name.
  for (auto [name, colours] : {std::pair{"normal", &kPlainBox}, std::pair{"special", &kSpecialBox}}) {
    const std::string folder = std::string("rewards/box_") + name;
    out.push_back({folder + "_bg", [c = colours] { return BoxBack(*c); }});
    out.push_back({folder + "_front", [c = colours] { return BoxFrame(*c); }});
    // door1 is the left door and door2 the right one. For the plain set the full name is
    // rewards/box_normal_door1.
    out.push_back({folder + "_door1", [c = colours] { return BoxDoor(*c, true); }});
    out.push_back({folder + "_door2", [c = colours] { return BoxDoor(*c, false); }});
  }
}

}  // namespace art
