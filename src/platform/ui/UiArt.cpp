/*
 * Draws the white interface pictures and gives the texture library one drawing function for each.
 * Every function sets up its own Painter, with sizes in units at 100 texels per unit, and returns
 * the finished texture. Register ties the functions to names built by Name, so the "ui/" prefix is
 * written in one place.
 */
#include "platform/ui/UiArt.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/render/TextureLibrary.h"
#include "platform/render/art/Painter.h"

namespace engine::ui {
namespace {

constexpr float kPpu = 100.0f;
constexpr art::Fill kWhite = art::Fill::Solid(Color::White());

// A 64-texel box: 0.64 units across at 100 texels per unit.
constexpr float kBox = 0.64f;
constexpr float kCorner = 0.2f;
// The corner is 0.2 x 100 = 20 texels, so a border of 24 holds the whole curve and slicing
// stretches only straight edges.
constexpr SliceBorder kBoxBorder{24.0f, 24.0f, 24.0f, 24.0f};

Texture Rounded() {
  art::Painter p({kBox, kBox}, kPpu);
  p.Box({}, {kBox, kBox}, kCorner, kWhite);
  return p.Finish(kBoxBorder);
}

Texture RoundedOutline() {
  constexpr float rim = 0.04f;
  art::Painter p({kBox, kBox}, kPpu);
  p.Box({}, {kBox, kBox}, kCorner, kWhite);
  // Must come after the filled box it cuts into. The hole is 0.56 across with corners of 0.16,
  // both less by the rim, so the rim stays 4 texels wide round the corners.
  p.Box({}, {kBox - 2 * rim, kBox - 2 * rim}, kCorner - rim, art::Fill::Cut());
  return p.Finish(kBoxBorder);
}

Texture Circle() {
  art::Painter p({1.28f, 1.28f}, kPpu);
  // Half the picture is 0.64, so this radius leaves one texel free at the edge.
  p.Circle({}, 0.63f, kWhite);
  return p.Finish();
}

Texture Ring() {
  art::Painter p({1.28f, 1.28f}, kPpu);
  p.Ring({}, 0.58f, 0.1f, kWhite);
  return p.Finish();
}

Texture Check() {
  art::Painter p({kBox, kBox}, kPpu);
  const Vec2 points[] = {{-0.19f, 0.01f}, {-0.06f, -0.13f}, {0.2f, 0.15f}};
  p.Polyline(points, 0.08f, kWhite);
  return p.Finish();
}

Texture Arrow() {
  art::Painter p({kBox, kBox}, kPpu);
  const Vec2 points[] = {{-0.14f, -0.2f}, {0.2f, 0.0f}, {-0.14f, 0.2f}};
  p.Polygon(points, kWhite);
  p.Polyline(points, 0.06f, kWhite, true);  // rounds the corners
  return p.Finish();
}

}  // namespace

std::string UiArt::Name(std::string_view picture) {
  // The engine's pictures live in a folder of their own, apart from the game's.
  constexpr std::string_view kFolder = "ui";
  return std::string(kFolder) + '/' + std::string(picture);
}

void UiArt::Register(TextureLibrary& library) {
  const auto add = [&library](std::string_view name, TextureLibrary::Recipe draw) {
    library.AddRecipe(Name(name), std::move(draw));
  };
  add("rounded", Rounded);
  add("rounded_outline", RoundedOutline);
  add("circle", Circle);
  add("ring", Ring);
  add("check", Check);
  add("arrow", Arrow);
}

}  // namespace engine::ui
