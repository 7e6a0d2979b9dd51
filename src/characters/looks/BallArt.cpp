/*
 * Turns a skin's style choices and resolved colours into vector shapes, stored as JSON by slot and
 * attachment name. DefaultSkin draws the shared face pieces and a neutral ball; Skin draws what
 * one look changes. Both build on small helpers that place shapes around the origin of the bone
 * that carries them, and both store the results through Put, which drops null. A helper therefore
 * answers null to leave a slot to the default skin, or empty. The slot and attachment names must
 * match the skeleton's slot table.
 */
#include "characters/looks/BallArt.h"

#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/skeleton/ShapeJson.h"

namespace looks {

using namespace engine;
namespace {

using data::Json;
using namespace shape_json;

constexpr Color kInk = Color::Hex(0x2B1B17);
constexpr Color kLips = Color::Hex(0x5B1A14);
constexpr Color kTongue = Color::Hex(0xFF7A8A);
constexpr Color kWhite = Color::White();
constexpr Color kCheek = Color::Hex(0xFF8A8073, true);
constexpr Color kShine = Color::Hex(0xFFFFFF8C, true);
// The main disc sits up and to the left inside the dark disc of radius 0.5, so the rim is thicker
// at the lower right. The offset is about 0.021 long, so the disc reaches 0.491 and the rim is
// 0.009 at its thinnest. If radius plus offset passes 0.5, the main colour spills over the edge.
constexpr Vec2 kBodyCentre{-0.015f, 0.015f};
constexpr float kBodyRadius = 0.47f;

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// ---- outlines ----

std::vector<Vec2> HalfEllipse(Vec2 centre, float rx, float ry) {
  std::vector<Vec2> out;
  for (int i = 0; i <= 12; ++i) {
    const float a = 15.0f * static_cast<float>(i) * Mathf::Deg2Rad;
    out.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return out;
}

std::vector<Vec2> Heart(Vec2 at, float size) {
  std::vector<Vec2> out;
  for (int i = 0; i < 24; ++i) {
    const float t = 2.0f * Mathf::PI * static_cast<float>(i) / 24.0f;
    const float x = 16.0f * std::pow(std::sin(t), 3.0f);
    // The curve is lowest at half a turn, where it is -17, so dividing by 17 puts the bottom tip
    // exactly size below the given point. At t = 0 the sum is 13 - 5 - 2 - 1 = 5, the notch
    // between the lobes.
    const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
    out.push_back({at.x + x * size / 17.0f, at.y + y * size / 17.0f});
  }
  return out;
}

// Starts at the tip, then follows the circle clockwise from 45 degrees through the bottom to -225,
// the same direction as 135. The top quarter is left out so that two straight sides can rise to
// the tip, which has to lie above the arc's ends.
std::vector<Vec2> Drop(float tipY, float centreY, float radius) {
  std::vector<Vec2> out{{0.0f, tipY}};
  for (float a = 45.0f; a >= -225.0f; a -= 15.0f)
    out.push_back({radius * std::cos(a * Mathf::Deg2Rad), centreY + radius * std::sin(a * Mathf::Deg2Rad)});
  return out;
}

// Works on its own copy, so a caller can draw the original and its mirror from one list. The
// points keep their order, which reverses the winding.
std::vector<Vec2> Mirror(std::vector<Vec2> points) {
  for (Vec2& p : points) p.x = -p.x;
  return points;
}

// ---- body ----

Json Body(const BallColorway& way) {
  return Parts({Circle({}, 0.5f, way.dark), Circle(kBodyCentre, kBodyRadius, way.main)});
}

std::vector<Vec2> BodyBand(float fromY, float toY) { return CircleBand(kBodyCentre, kBodyRadius, fromY, toY); }

// Below a zigzag line across the body.
std::vector<Vec2> ZigzagBottom() {
  // Up to the final shift, everything is measured from the body's centre. At y = -0.08 the
  // circle's half width is sqrt(0.2209 - 0.0064), about 0.463, so both ends of the zigzag land on
  // the outline.
  const float y = -0.08f, r = kBodyRadius;
  const float edge = std::sqrt(r * r - y * y);
  std::vector<Vec2> out;
  for (int i = 0; i <= 8; ++i) out.push_back({-edge + 2 * edge * static_cast<float>(i) / 8.0f, i % 2 ? y - 0.08f : y});
  const float start = std::atan2(y, edge) * Mathf::Rad2Deg;
  // Follows the circle clockwise from the zigzag's right end, round the bottom, towards its left
  // end. Here start is about -9.8, so the angles run from -24.8 to -159.8, and the left end itself
  // is at -170.2. The extra degree in the limit keeps a step from landing on that end and doubling
  // the first point.
  for (float a = start - 15.0f; a > -180.0f - start + 1.0f; a -= 15.0f)
    out.push_back({r * std::cos(a * Mathf::Deg2Rad), r * std::sin(a * Mathf::Deg2Rad)});
  for (Vec2& p : out) p += kBodyCentre;
  return out;
}

// Returns a list and not a finished drawing so that Pattern can add its highlights to it. Nothing
// clips the shapes afterwards, so the spots and patches have to fit the body by their own numbers.
std::vector<Json> PatternParts(BodyPattern pattern, Color c) {
  switch (pattern) {
    case BodyPattern::Plain: return {};
    case BodyPattern::Belly: return {Ellipse({0.0f, -0.2f}, {0.6f, 0.44f}, c)};
    case BodyPattern::Stripes:
      return {Polygon(BodyBand(0.16f, 0.26f), c), Polygon(BodyBand(-0.08f, 0.02f), c), Polygon(BodyBand(-0.32f, -0.22f), c)};
    case BodyPattern::Spots:
      return {Circle({-0.3f, 0.15f}, 0.08f, c), Circle({0.27f, 0.22f}, 0.1f, c), Circle({0.22f, -0.28f}, 0.07f, c),
              Circle({-0.2f, -0.3f}, 0.09f, c), Circle({0.04f, 0.36f}, 0.06f, c)};
    case BodyPattern::Half: return {Polygon(BodyBand(-0.46f, -0.02f), c)};
    case BodyPattern::Band: return {Polygon(BodyBand(-0.17f, 0.0f), c)};
    case BodyPattern::Zigzag: return {Polygon(ZigzagBottom(), c)};
    case BodyPattern::Rings:
      return {Arc(kBodyCentre, {0.74f, 0.74f}, 0.06f, 0.0f, 360.0f, c), Arc(kBodyCentre, {0.44f, 0.44f}, 0.05f, 0.0f, 360.0f, c)};
    case BodyPattern::Patches:
      return {Ellipse({-0.27f, 0.2f}, {0.22f, 0.16f}, c, 20.0f), Ellipse({0.3f, -0.05f}, {0.16f, 0.24f}, c, -15.0f),
              Ellipse({-0.1f, -0.32f}, {0.26f, 0.14f}, c, 5.0f)};
  }
  return {};
}

Json Pattern(BodyPattern pattern, Color c) {
  std::vector<Json> parts = PatternParts(pattern, c);
  // The highlights go last so that they lie over the pattern. They belong to this attachment and
  // not to the body, so Plain still yields a drawing.
  parts.push_back(Ellipse({-0.2f, 0.25f}, {0.2f, 0.1f}, kShine, 35.0f));
  parts.push_back(Circle({-0.31f, 0.12f}, 0.025f, kShine));
  return Parts(std::move(parts));
}

// The shape comes from the ball's colourway and not from the look, so one skin keeps each ball's
// own mark. Each shape is a deep outline with a smaller pale copy on top.
Json Mark(const BallColorway& way) {
  switch (way.mark) {
    case BallMark::None: return nullptr;
    case BallMark::Triangle:
      return Parts({Polygon({{0.0f, 0.115f}, {-0.105f, -0.07f}, {0.105f, -0.07f}}, way.deep),
                    Polygon({{0.0f, 0.075f}, {-0.07f, -0.048f}, {0.07f, -0.048f}}, way.pale)});
    case BallMark::Drop:
      return Parts({Polygon(Drop(0.125f, -0.02f, 0.085f), way.deep), Polygon(Drop(0.085f, -0.02f, 0.058f), way.pale)});
  }
  return nullptr;
}

Json Hand(const BallColorway& way) { return Parts({Circle({}, 0.1f, way.dark), Circle({-0.01f, 0.01f}, 0.078f, way.main)}); }

// ---- face ----

Json RoundEye(Vec2 look = {0.2f, -0.1f}) { return Eye({}, {0.15f, 0.19f}, 0.5f, look, kWhite, kInk); }
Json HappyEye() { return Arc({}, {0.15f, 0.15f}, 0.035f, 20.0f, 160.0f, kInk); }

// The side matters only to Wink, which closes the eye at positive x. Angry draws the plain round
// eye and leaves the mood to BrowFor, while Worried also looks up.
Json EyeFor(EyeStyle style, const BallColorway& way, bool right) {
  switch (style) {
    case EyeStyle::Round:
    case EyeStyle::Angry: return RoundEye();
    case EyeStyle::Worried: return RoundEye({0.0f, 0.4f});
    case EyeStyle::Big: return Eye({}, {0.21f, 0.25f}, 0.55f, {0.15f, -0.15f}, kWhite, kInk);
    case EyeStyle::Dots: return Parts({Circle({}, 0.042f, kInk), Circle({0.014f, 0.014f}, 0.012f, kWhite)});
    case EyeStyle::Sleepy:
      // The lid takes the body's main colour so that it passes for skin. Its half width of 0.082
      // and height of 0.1 just exceed the eye's 0.075 and 0.095, which hides the upper half; the
      // pupil looks down to stay in view.
      return Parts({RoundEye({0.0f, -0.4f}), Polygon(HalfEllipse({0.0f, 0.0f}, 0.082f, 0.1f), way.main),
                    Rect({}, {0.17f, 0.022f}, 0.011f, kInk)});
    case EyeStyle::Happy: return HappyEye();
    case EyeStyle::Star:
      return Parts({Ellipse({}, {0.17f, 0.2f}, kWhite), Polygon(Star({}, 5, 0.07f, 0.03f), Color::Hex(0xFFB300)),
                    Circle({0.02f, 0.03f}, 0.015f, kWhite)});
    case EyeStyle::Heart:
      return Parts({Ellipse({}, {0.17f, 0.2f}, kWhite), Polygon(Heart({0.0f, -0.005f}, 0.07f), Color::Hex(0xE91E63))});
    case EyeStyle::Cat:
      return Parts({Ellipse({}, {0.16f, 0.19f}, Color::Hex(0xFFEE58)), Ellipse({}, {0.035f, 0.15f}, kInk),
                    Circle({0.02f, 0.04f}, 0.013f, kWhite)});
    case EyeStyle::Wink: return right ? HappyEye() : RoundEye();
  }
  return RoundEye();
}

// Brows only for the moods that need them; the inner ends tilt down (angry) or up (worried).
Json BrowFor(EyeStyle style, bool right) {
  if (style != EyeStyle::Angry && style != EyeStyle::Worried) return nullptr;
  // Positive angles turn counterclockwise. The left brow's inner end is its right one, so -18
  // lowers it for Angry; the right brow takes the opposite sign to mirror it.
  const float tilt = (style == EyeStyle::Angry ? -18.0f : 18.0f) * (right ? -1.0f : 1.0f);
  return Rect({}, {0.15f, 0.04f}, 0.02f, kInk, tilt);
}

Json SmileMouth() { return Mouth({}, {0.2f, 0.09f}, 0.8f, 0.2f, kLips); }
Json OpenMouth() { return Parts({Ellipse({}, {0.1f, 0.12f}, kLips), Ellipse({0.0f, -0.03f}, {0.06f, 0.04f}, kTongue)}); }
Json FrownMouth() { return Mouth({}, {0.18f, 0.08f}, -0.7f, 0.2f, kLips); }

Json MouthFor(MouthStyle style) {
  switch (style) {
    case MouthStyle::Smile: return SmileMouth();
    case MouthStyle::Grin:
      return Parts({Mouth({}, {0.26f, 0.13f}, 0.6f, 0.9f, kLips), Rect({}, {0.15f, 0.03f}, 0.01f, kWhite)});
    case MouthStyle::Flat: return Rect({}, {0.13f, 0.028f}, 0.014f, kInk);
    case MouthStyle::Open: return OpenMouth();
    case MouthStyle::Cat:
      // Each arc's inner end lies 0.0375 * cos(20), about 0.035, from its centre, the same as the
      // centre's own offset, so the two curves meet at x = 0. Change width and offset together.
      return Parts({Arc({-0.035f, 0.01f}, {0.075f, 0.07f}, 0.022f, 200.0f, 340.0f, kInk),
                    Arc({0.035f, 0.01f}, {0.075f, 0.07f}, 0.022f, 200.0f, 340.0f, kInk)});
    case MouthStyle::Fangs: {
      const std::vector<Vec2> fang{{-0.06f, -0.004f}, {-0.03f, -0.004f}, {-0.045f, -0.04f}};
      return Parts({Mouth({}, {0.22f, 0.1f}, 0.7f, 0.35f, kLips), Polygon(fang, kWhite), Polygon(Mirror(fang), kWhite)});
    }
    case MouthStyle::Tongue: return Parts({SmileMouth(), Ellipse({0.03f, -0.055f}, {0.06f, 0.06f}, kTongue)});
    case MouthStyle::Smirk: return Mouth({0.03f, 0.0f}, {0.17f, 0.08f}, 0.6f, 0.15f, kLips, 14.0f);
    case MouthStyle::Buck:
      return Parts({Mouth({}, {0.2f, 0.1f}, 0.7f, 0.4f, kLips), Rect({-0.018f, -0.035f}, {0.03f, 0.04f}, 0.006f, kWhite),
                    Rect({0.018f, -0.035f}, {0.03f, 0.04f}, 0.006f, kWhite)});
    case MouthStyle::Frown: return FrownMouth();
  }
  return SmileMouth();
}

// ---- hats (hat bone: just below the top of the body) ----

Json Horns(std::vector<Vec2> left, Color c) { return Parts({Polygon(left, c), Polygon(Mirror(left), c)}); }

// Coordinates start at the hat bone, 0.44 above the body's centre, so the top of the body is at y
// = 0.06 here. Beanie, Sprout, Antenna and Party get a second, swaying piece from HatTipFor, which
// has to follow any change of their height.
Json HatFor(HatStyle hat, Color c) {
  const Color rim = Shade(c, 0.78f);
  switch (hat) {
    case HatStyle::None: return nullptr;
    case HatStyle::Cap:
      return Parts({Polygon(HalfEllipse({}, 0.3f, 0.22f), c), Rect({0.2f, 0.0f}, {0.32f, 0.06f}, 0.03f, rim),
                    Circle({0.0f, 0.22f}, 0.03f, rim)});
    case HatStyle::Crown:
      return Parts({Polygon({{-0.22f, -0.02f}, {0.22f, -0.02f}, {0.24f, 0.2f}, {0.12f, 0.08f}, {0.0f, 0.24f},
                             {-0.12f, 0.08f}, {-0.24f, 0.2f}}, c),
                    Circle({0.0f, 0.06f}, 0.035f, Color::Hex(0xE91E63)), Circle({-0.13f, 0.03f}, 0.025f, Color::Hex(0x29B6F6)),
                    Circle({0.13f, 0.03f}, 0.025f, Color::Hex(0x66BB6A))});
    case HatStyle::TopHat:
      return Parts({Rect({}, {0.48f, 0.06f}, 0.03f, c), Rect({0.0f, 0.19f}, {0.32f, 0.34f}, 0.02f, c),
                    Rect({0.0f, 0.07f}, {0.32f, 0.06f}, 0.0f, Color::Hex(0xC62828))});
    case HatStyle::Beanie:
      return Parts({Polygon(HalfEllipse({0.0f, -0.02f}, 0.34f, 0.26f), c), Rect({0.0f, -0.02f}, {0.7f, 0.1f}, 0.05f, rim)});
    case HatStyle::Horns: return Horns({{-0.26f, -0.06f}, {-0.12f, 0.0f}, {-0.3f, 0.24f}}, c);
    case HatStyle::Halo: return Arc({0.0f, 0.16f}, {0.46f, 0.14f}, 0.035f, 0.0f, 360.0f, c);
    case HatStyle::Bow:
      return Parts({Polygon({{0.2f, 0.0f}, {0.06f, 0.09f}, {0.06f, -0.09f}}, c),
                    Polygon({{0.2f, 0.0f}, {0.34f, -0.09f}, {0.34f, 0.09f}}, c), Circle({0.2f, 0.0f}, 0.035f, rim)});
    case HatStyle::Sprout: return Rect({0.0f, 0.07f}, {0.03f, 0.16f}, 0.015f, Color::Hex(0x558B2F));
    case HatStyle::Antenna: return Rect({0.0f, 0.08f}, {0.025f, 0.18f}, 0.012f, Color::Hex(0x455A64));
    case HatStyle::Party:
      return Parts({Polygon({{-0.16f, -0.02f}, {0.16f, -0.02f}, {0.0f, 0.3f}}, c), Circle({-0.04f, 0.06f}, 0.025f, kWhite),
                    Circle({0.05f, 0.13f}, 0.02f, kWhite)});
    case HatStyle::Headband:
      return Parts({Rect({0.0f, -0.16f}, {0.82f, 0.09f}, 0.03f, c), Rect({0.42f, -0.2f}, {0.14f, 0.05f}, 0.02f, c, -30.0f),
                    Rect({0.44f, -0.12f}, {0.12f, 0.05f}, 0.02f, c, 20.0f)});
    case HatStyle::CatEars: {
      const std::vector<Vec2> ear{{-0.34f, -0.14f}, {-0.1f, -0.02f}, {-0.3f, 0.16f}};
      const std::vector<Vec2> inner{{-0.3f, -0.08f}, {-0.16f, -0.02f}, {-0.28f, 0.08f}};
      const Color pink = Color::Hex(0xFFAB91);
      return Parts({Polygon(ear, c), Polygon(Mirror(ear), c), Polygon(inner, pink), Polygon(Mirror(inner), pink)});
    }
    case HatStyle::BunnyEars: {
      const Color pink = Color::Hex(0xF8BBD0);
      return Parts({Ellipse({-0.12f, 0.2f}, {0.13f, 0.42f}, c, 10.0f), Ellipse({0.12f, 0.2f}, {0.13f, 0.42f}, c, -10.0f),
                    Ellipse({-0.12f, 0.2f}, {0.06f, 0.3f}, pink, 10.0f), Ellipse({0.12f, 0.2f}, {0.06f, 0.3f}, pink, -10.0f)});
    }
    case HatStyle::Wizard:
      return Parts({Ellipse({}, {0.7f, 0.1f}, rim),
                    Polygon({{-0.22f, 0.02f}, {0.22f, 0.02f}, {0.08f, 0.3f}, {0.2f, 0.44f}, {-0.02f, 0.34f}}, c),
                    Polygon(Star({-0.02f, 0.14f}, 5, 0.05f, 0.022f), Color::Hex(0xFFEB3B))});
    case HatStyle::Chef:
      return Parts({Rect({0.0f, 0.05f}, {0.34f, 0.12f}, 0.02f, c), Circle({-0.1f, 0.18f}, 0.09f, c),
                    Circle({0.1f, 0.18f}, 0.09f, c), Circle({0.0f, 0.24f}, 0.1f, c)});
    case HatStyle::Viking: {
      // The horns are taken out of the drawing that Horns returns and listed before the dome, so
      // that it covers their roots. This counts on Horns giving its two polygons as the entries
      // under "parts".
      const Json horns = Horns({{-0.26f, 0.0f}, {-0.18f, 0.08f}, {-0.42f, 0.26f}}, Color::Hex(0xFFF8E1));
      return Parts({horns["parts"][0], horns["parts"][1], Polygon(HalfEllipse({0.0f, -0.02f}, 0.3f, 0.24f), c),
                    Rect({0.0f, -0.02f}, {0.62f, 0.07f}, 0.03f, rim)});
    }
    case HatStyle::Flower: {
      std::vector<Json> parts;
      // Five petals, 72 degrees apart with the first straight up, on a ring of radius 0.06. Each
      // ends 0.01 short of the middle, and the yellow disc added after the loop covers that gap.
      for (int i = 0; i < 5; ++i) {
        const float a = (90.0f + 72.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
        parts.push_back(Circle({0.18f + 0.06f * std::cos(a), 0.02f + 0.06f * std::sin(a)}, 0.05f, c));
      }
      parts.push_back(Circle({0.18f, 0.02f}, 0.04f, Color::Hex(0xFFEB3B)));
      return Parts(std::move(parts));
    }
    case HatStyle::Cowboy:
      return Parts({Ellipse({}, {0.84f, 0.12f}, rim), Rect({0.0f, 0.12f}, {0.38f, 0.24f}, 0.08f, c),
                    Rect({0.0f, 0.05f}, {0.38f, 0.05f}, 0.0f, Shade(c, 0.55f))});
    case HatStyle::Mohawk:
      return Polygon({{-0.16f, -0.04f}, {-0.13f, 0.12f}, {-0.07f, 0.02f}, {-0.02f, 0.18f}, {0.03f, 0.02f},
                      {0.09f, 0.14f}, {0.13f, 0.0f}, {0.16f, -0.04f}}, c);
  }
  return nullptr;
}

// What sways on the hat's tip bone.
Json HatTipFor(HatStyle hat, Color c) {
  // Coordinates start at the tip bone, 0.18 above the hat bone, and have to meet what HatFor
  // draws. The beanie's dome peaks at -0.02 + 0.26 = 0.24 and its bobble is centred at 0.18 + 0.06
  // = 0.24; the antenna's stem ends at 0.08 + 0.09 = 0.17, under the ball at 0.18.
  switch (hat) {
    case HatStyle::Beanie: return Circle({0.0f, 0.06f}, 0.07f, kWhite);
    case HatStyle::Sprout:
      return Parts({Ellipse({-0.07f, 0.03f}, {0.14f, 0.07f}, c, 30.0f), Ellipse({0.07f, 0.03f}, {0.14f, 0.07f}, c, -30.0f)});
    case HatStyle::Antenna: return Parts({Circle({}, 0.05f, c), Circle({-0.015f, 0.015f}, 0.015f, kWhite)});
    case HatStyle::Party: return Circle({0.0f, 0.13f}, 0.05f, Color::Hex(0xFFEB3B));
    default: return nullptr;
  }
}

// ---- accessories (accessory bone: the face's origin; eyes at +-0.16, 0.08) ----

bool WornBehindFace(AccessoryStyle a) {
  // These go to the slot drawn after the cheeks but before the eyes, brows and mouth. The mask
  // runs from x -0.42 to 0.42 across both eyes and would cover them in the front slot. A new style
  // lands in front unless it is added here.
  return a == AccessoryStyle::Mask || a == AccessoryStyle::Scarf || a == AccessoryStyle::Bandage;
}

Json AccessoryFor(AccessoryStyle accessory, Color c) {
  switch (accessory) {
    case AccessoryStyle::None: return nullptr;
    case AccessoryStyle::Glasses:
      return Parts({Arc({-0.16f, 0.08f}, {0.24f, 0.26f}, 0.03f, 0.0f, 360.0f, c), Arc({0.16f, 0.08f}, {0.24f, 0.26f}, 0.03f, 0.0f, 360.0f, c),
                    Rect({0.0f, 0.1f}, {0.09f, 0.025f}, 0.0f, c), Rect({-0.31f, 0.1f}, {0.07f, 0.025f}, 0.0f, c),
                    Rect({0.31f, 0.1f}, {0.07f, 0.025f}, 0.0f, c)});
    case AccessoryStyle::Sunglasses:
      return Parts({Rect({-0.16f, 0.09f}, {0.25f, 0.17f}, 0.06f, c), Rect({0.16f, 0.09f}, {0.25f, 0.17f}, 0.06f, c),
                    Rect({0.0f, 0.12f}, {0.1f, 0.03f}, 0.0f, c), Rect({-0.21f, 0.12f}, {0.06f, 0.025f}, 0.01f, kShine, 20.0f),
                    Rect({0.11f, 0.12f}, {0.06f, 0.025f}, 0.01f, kShine, 20.0f)});
    case AccessoryStyle::BowTie:
      return Parts({Polygon({{0.0f, -0.3f}, {-0.12f, -0.24f}, {-0.12f, -0.36f}}, c),
                    Polygon({{0.0f, -0.3f}, {0.12f, -0.36f}, {0.12f, -0.24f}}, c), Circle({0.0f, -0.3f}, 0.03f, Shade(c, 0.7f))});
    case AccessoryStyle::Mustache:
      return Parts({Ellipse({-0.065f, -0.06f}, {0.12f, 0.05f}, c, 15.0f), Ellipse({0.065f, -0.06f}, {0.12f, 0.05f}, c, -15.0f)});
    case AccessoryStyle::Monocle:
      return Parts({Arc({0.16f, 0.08f}, {0.25f, 0.27f}, 0.03f, 0.0f, 360.0f, c), Rect({0.25f, -0.1f}, {0.015f, 0.2f}, 0.0f, c, 10.0f)});
    case AccessoryStyle::EyePatch:
      return Parts({Rect({0.0f, 0.17f}, {0.9f, 0.03f}, 0.0f, c, -12.0f), Ellipse({-0.16f, 0.08f}, {0.2f, 0.2f}, c)});
    case AccessoryStyle::Mask: return Rect({0.0f, 0.08f}, {0.84f, 0.17f}, 0.08f, c);
    case AccessoryStyle::Scarf:
      return Parts({Rect({0.0f, -0.31f}, {0.86f, 0.12f}, 0.06f, c), Rect({0.22f, -0.42f}, {0.1f, 0.18f}, 0.04f, Shade(c, 0.85f), 10.0f)});
    case AccessoryStyle::Bandage: {
      const Color tape = Color::Hex(0xFFE0B2);
      return Parts({Rect({0.22f, 0.3f}, {0.2f, 0.06f}, 0.02f, tape, 35.0f), Rect({0.22f, 0.3f}, {0.2f, 0.06f}, 0.02f, tape, -55.0f)});
    }
  }
  return nullptr;
}

void Put(Json& skin, const char* slot, const char* attachment, Json parts) {
  // The test comes before the lookup because indexing creates the slot: a null drawing must leave
  // no key behind, so that the default skin's piece, if there is one, can show through. Further
  // calls with another attachment name add to the same slot.
  if (!parts.is_null()) skin[slot][attachment] = std::move(parts);
}

}  // namespace

// The mark, brows, hat and accessories have no fallback here, so a skin that draws none has
// nothing there. The blinking, happy and dead eyes and the extra mouths exist only in this skin;
// Skin replaces just "eye" and "mouth".
Json BallArt::DefaultSkin(const BallColorway& neutral) {
  Json skin = Json::object();
  Put(skin, "body", "body", Body(neutral));
  Put(skin, "pattern", "pattern", Pattern(BodyPattern::Plain, neutral.light));
  for (const char* slot : {"arm_l", "arm_r"}) Put(skin, slot, "hand", Hand(neutral));
  for (const char* slot : {"cheek_l", "cheek_r"}) Put(skin, slot, "cheek", Ellipse({}, {0.11f, 0.06f}, kCheek));
  for (const char* slot : {"eye_l", "eye_r"}) {
    Put(skin, slot, "eye", RoundEye());
    Put(skin, slot, "eye_closed", Arc({}, {0.15f, 0.12f}, 0.035f, 200.0f, 340.0f, kInk));
    Put(skin, slot, "eye_happy", HappyEye());
    Put(skin, slot, "eye_dead", Parts({Rect({}, {0.15f, 0.035f}, 0.0f, kInk, 45.0f), Rect({}, {0.15f, 0.035f}, 0.0f, kInk, -45.0f)}));
  }
  Put(skin, "mouth", "mouth", SmileMouth());
  Put(skin, "mouth", "mouth_open", OpenMouth());
  Put(skin, "mouth", "mouth_o", Ellipse({}, {0.07f, 0.08f}, kLips));
  Put(skin, "mouth", "mouth_sad", FrownMouth());
  for (const char* slot : {"fx_1", "fx_2", "fx_3"}) Put(skin, slot, "sparkle", Polygon(Star({}, 4, 0.07f, 0.022f), kWhite));
  return skin;
}

Json BallArt::Skin(const BallLook& look, const BallColors& colors) {
  const BallColorway& way = colors.way;
  Json skin = Json::object();
  Put(skin, "body", "body", Body(way));
  Put(skin, "pattern", "pattern", Pattern(look.pattern, colors.pattern));
  Put(skin, "mark", "mark", Mark(way));
  for (const char* slot : {"arm_l", "arm_r"}) Put(skin, slot, "hand", Hand(way));
  // Round is what the default skin already holds, so it is left to the fallback, and Smile is
  // treated the same way below. A change to the default eye or mouth therefore reaches those skins
  // too.
  if (look.eyes != EyeStyle::Round) {
    Put(skin, "eye_l", "eye", EyeFor(look.eyes, way, false));
    Put(skin, "eye_r", "eye", EyeFor(look.eyes, way, true));
  }
  Put(skin, "brow_l", "brow", BrowFor(look.eyes, false));
  Put(skin, "brow_r", "brow", BrowFor(look.eyes, true));
  if (look.mouth != MouthStyle::Smile) Put(skin, "mouth", "mouth", MouthFor(look.mouth));
  Put(skin, "hat", "hat", HatFor(look.hat, colors.hat));
  Put(skin, "hat_tip", "hat_tip", HatTipFor(look.hat, colors.hat));
  Put(skin, WornBehindFace(look.accessory) ? "accessory_back" : "accessory", "accessory",
      AccessoryFor(look.accessory, colors.accessory));
  return skin;
}

}  // namespace looks
