// Ground, walls, platforms, clouds, ice, water and hidden-passage covers.
#include <cmath>

#include "art/ArtKit.h"
#include "art/Palette.h"

namespace art {
namespace {

namespace pal = palette;

// Forest ground, 2x2 units, drawn Tiled: the grass band on top is the border,
// the dirt below repeats both ways.
Texture ForestGround() {
  Painter p({2.0f, 2.0f}, kPpu);
  // This is the line between the repeating dirt and the fixed border. The turf must stay above it:
  // its lowest scallops reach 0.62 - 0.16 = 0.46.
  const float grassBottom = 0.45f;
  p.Flood(Fill::Solid(pal::kDirt));
  // The last pair is the size at which the dirt repeats: 2 across and 1.45 up, from -1 to
  // grassBottom. The 1.45 is written out, so it must change along with grassBottom.
  DrawSpeckles(p, {{-1.0f, -1.0f}, {1.0f, grassBottom}, 34, {0.025f, 0.06f}, 11, {2.0f, 1.45f}},
               {pal::kDirtDark, pal::kDirtLight, pal::kDirtDark});
  DrawSpeckles(p, {{-1.0f, -1.0f}, {1.0f, grassBottom - 0.1f}, 5, {0.08f, 0.12f}, 12, {2.0f, 1.45f}},
               {pal::kStone, pal::kStoneDark});
  // Scalloped turf: a dark rim first, then the grass, then its lit top.
  for (int i = -1; i <= 8; ++i) {
    // Steps of 0.25 put a scallop at both x = -1 and x = 1. Each is cut in half by the tile's
    // edge, and the halves join when tiles stand side by side.
    const float x = -1.0f + 0.25f * static_cast<float>(i);
    p.Circle({x, 0.62f}, 0.16f, Fill::Solid(pal::kGrassDark));
  }
  p.Rect({-1.0f, 0.62f}, {1.0f, 1.0f}, Fill::Solid(pal::kGrassDark));
  // The lighter scallops are smaller and sit 0.08 higher. Their lowest points are at 0.56 against
  // 0.46, which leaves a dark rim 0.1 deep there.
  for (int i = -1; i <= 8; ++i) p.Circle({-1.0f + 0.25f * static_cast<float>(i), 0.7f}, 0.14f, Fill::Solid(pal::kGrass));
  p.Rect({-1.0f, 0.7f}, {1.0f, 1.0f}, Fill::Solid(pal::kGrass));
  p.Rect({-1.0f, 0.9f}, {1.0f, 1.0f}, Fill::Solid(pal::kGrassLight));
  // These blades stay within the grass band. The vertical repeat is 0 because the band does not
  // tile upwards, while the horizontal one is still the tile's width.
  DrawSpeckles(p, {{-1.0f, 0.62f}, {1.0f, 0.86f}, 10, {0.02f, 0.035f}, 13, {2.0f, 0.0f}}, {pal::kGrassLight});
  return p.Finish({0.0f, 0.0f, 0.0f, (1.0f - grassBottom) * kPpu});
}

// Factory floor, 2x2 Tiled: a steel lip with a hazard band on top, riveted plates below.
Texture FactoryGround() {
  Painter p({2.0f, 2.0f}, kPpu);
  p.Flood(Fill::Solid(pal::kPanel));
  // The seams at the two edges are half cut off. Each tile supplies 0.025, and together they make
  // a seam as wide as the middle one.
  for (float x : {-1.0f, 0.0f, 1.0f}) p.Rect({x - 0.025f, -1.0f}, {x + 0.025f, 0.6f}, Fill::Solid(pal::kPanelDark));
  p.Rect({-1.0f, -1.0f}, {1.0f, -0.96f}, Fill::Solid(pal::kPanelDark));
  for (float x : {-0.85f, -0.15f, 0.15f, 0.85f})
    for (float y : {-0.82f, 0.42f}) {
      p.Circle({x, y}, 0.055f, Fill::Solid(pal::kPanelDark));
      // The lighter dot is smaller and shifted up and left, so the dark disc shows as a shadow at
      // the lower right.
      p.Circle({x - 0.01f, y + 0.01f}, 0.04f, Fill::Solid(pal::kRivet));
    }
  p.Rect({-1.0f, -0.2f}, {1.0f, -0.17f}, Fill::Solid(pal::kPanelLight).Atop());
  // Hazard band: diagonal stripes that repeat every half unit.
  p.Rect({-1.0f, 0.6f}, {1.0f, 0.76f}, Fill::Solid(pal::kHazard));
  for (int i = -1; i <= 8; ++i) {
    // Starting at -1 lets a stripe enter from beyond the left edge: at x = -1.25 its top runs from
    // -1.09 to -0.97. The stripe at 0.75 ends at 1.03 on the right, so the pattern carries on
    // across tiles.
    const float x = -1.0f + 0.25f * static_cast<float>(i);
    const Vec2 stripe[4] = {{x, 0.6f}, {x + 0.12f, 0.6f}, {x + 0.28f, 0.76f}, {x + 0.16f, 0.76f}};
    p.Polygon(stripe, Fill::Solid(pal::kHazardDark).Atop());
  }
  p.Rect({-1.0f, 0.76f}, {1.0f, 1.0f}, Fill::Vertical(1.0f, pal::kSteelLight, 0.76f, pal::kSteelDark));
  p.Rect({-1.0f, 0.95f}, {1.0f, 1.0f}, Fill::Solid(pal::kWhite.WithAlpha(0.7f)));
  p.Rect({-1.0f, 0.57f}, {1.0f, 0.6f}, Fill::Solid(pal::kInk));
  // The top border covers y 0.6 to 1, which holds the hazard band and the steel lip at a fixed
  // height.
  return p.Finish({0.0f, 0.0f, 0.0f, 0.4f * kPpu});
}

// Mossy stone bricks, 2x2, tiles every way.
Texture ForestWall() {
  Painter p({2.0f, 2.0f}, kPpu);
  p.Flood(Fill::Solid(pal::kStoneDark));
  for (int row = 0; row < 4; ++row) {
    const float y = -0.75f + 0.5f * static_cast<float>(row);
    // Odd rows move by half a brick. With four rows the pattern alternates across the tile's top
    // and bottom edges too; an odd number would put two equal rows together.
    const float shift = row % 2 == 0 ? 0.0f : 0.5f;
    // The range runs past both edges so that cut bricks are drawn there. A shifted row has bricks
    // centred at -1 and 1, and each shows the half that its neighbouring tile lacks.
    for (int i = -1; i <= 2; ++i) {
      const float x = -0.5f + shift + static_cast<float>(i);
      // Bricks are 0.08 smaller than their 1 by 0.5 cells each way, so the flooded dark stone
      // shows between them as mortar.
      p.Box({x, y}, {0.92f, 0.42f}, 0.08f, Fill::Vertical(y + 0.21f, pal::kStone, y - 0.21f, pal::kStoneDark));
      p.Rect({x - 0.42f, y + 0.12f}, {x + 0.42f, y + 0.17f}, Fill::Solid(pal::kHighlight).Atop());
    }
  }
  // The moss is painted over the bricks and repeats at the full tile size in both directions.
  DrawSpeckles(p, {{-1.0f, -1.0f}, {1.0f, 1.0f}, 14, {0.06f, 0.12f}, 21, {2.0f, 2.0f}}, {pal::kLeaf, pal::kLeafDark});
  return p.Finish();
}

// Dark riveted wall plates, 2x2, tiles every way.
Texture FactoryWall() {
  Painter p({2.0f, 2.0f}, kPpu);
  p.Flood(Fill::Solid(pal::kWall));
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f}) {
      // Each plate is 0.9 wide in a cell of 1, so it keeps 0.05 clear at the tile's edge. Two
      // tiles together show the same 0.1 gap as the one in the middle.
      p.Box({x, y}, {0.9f, 0.9f}, 0.06f, Fill::Solid(pal::kPanelDark));
      p.Box({x, y}, {0.74f, 0.74f}, 0.05f, Fill::Vertical(y + 0.37f, pal::kPanel, y - 0.37f, pal::kPanelDark));
      // At 0.38 from the plate's centre the rivets sit on its dark rim, just outside the inner
      // panel that ends at 0.37.
      for (float dx : {-0.38f, 0.38f})
        for (float dy : {-0.38f, 0.38f}) p.Circle({x + dx, y + dy}, 0.035f, Fill::Solid(pal::kRivet));
    }
  return p.Finish();
}

// A wooden plank, 3 x 0.6, Tiled: the rounded ends are the borders.
Texture ForestPlatform() {
  Painter p({3.0f, 0.6f}, kPpu);
  const Vec2 body{2.9f, 0.5f};
  OutlinedBox(p, {}, body, 0.18f, Fill::Vertical(0.25f, pal::kWoodLight, -0.25f, pal::kWood));
  // The band is as wide as the canvas, and Atop trims it to the plank's rounded outline. The
  // highlight further down relies on the same thing.
  p.Rect({-1.5f, -0.25f}, {1.5f, -0.12f}, Fill::Solid(pal::kWoodDark).Atop());
  for (float y : {0.06f, -0.04f}) p.Rect({-1.3f, y}, {1.3f, y + 0.02f}, Fill::Solid(pal::kWoodDark.WithAlpha(0.5f)).Atop());
  p.Rect({-1.5f, 0.18f}, {1.5f, 0.22f}, Fill::Solid(pal::kHighlight).Atop());
  // The nails must stay in the end borders, which begin at 1.1 from the centre; they reach in to
  // 1.16. Any closer to the middle they would repeat along a long plank.
  for (float x : {-1.22f, 1.22f}) {
    p.Circle({x, 0.02f}, 0.06f, Fill::Solid(pal::kWoodDark));
    p.Circle({x - 0.01f, 0.03f}, 0.035f, Fill::Solid(pal::kSteel));
  }
  return p.Finish({0.4f * kPpu, 0.0f, 0.4f * kPpu, 0.0f});
}

// A steel girder with hazard-striped ends, 3 x 0.6, Tiled: a truss bay repeats every unit.
Texture FactoryPlatform() {
  Painter p({3.0f, 0.6f}, kPpu);
  OutlinedBox(p, {}, {2.9f, 0.5f}, 0.06f, Fill::Vertical(0.25f, pal::kSteelLight, -0.25f, pal::kSteelDark));
  // Each bay is 1 unit wide and holds one triangle pointing up and one pointing down. The steel
  // left between them reads as the diagonal struts.
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    const Vec2 left[3] = {{x - 0.42f, -0.14f}, {x - 0.06f, -0.14f}, {x - 0.24f, 0.14f}};
    const Vec2 right[3] = {{x + 0.06f, 0.14f}, {x + 0.42f, 0.14f}, {x + 0.24f, -0.14f}};
    p.Polygon(left, Fill::Solid(pal::kPanelDark).Atop());
    p.Polygon(right, Fill::Solid(pal::kPanelDark).Atop());
  }
  p.Rect({-1.5f, 0.17f}, {1.5f, 0.21f}, Fill::Solid(pal::kHighlight).Atop());
  for (float sign : {-1.0f, 1.0f}) {
    // Each block is centred on the girder's end and reaches past it, and Atop cuts off the excess.
    // The visible part lies between 1.2 and 1.45 from the centre, inside the 0.4 border.
    p.Rect({sign * 1.45f - 0.25f, -0.25f}, {sign * 1.45f + 0.25f, 0.25f}, Fill::Solid(pal::kHazard).Atop());
    for (float k : {-0.1f, 0.12f}) {
      const float x = sign * 1.32f + k;
      // The stripes lean to the right at both ends; sign moves them but does not mirror their
      // slant.
      const Vec2 stripe[4] = {{x - 0.12f, -0.25f}, {x, -0.25f}, {x + 0.12f, 0.25f}, {x, 0.25f}};
      p.Polygon(stripe, Fill::Solid(pal::kHazardDark).Atop());
    }
  }
  return p.Finish({0.4f * kPpu, 0.0f, 0.4f * kPpu, 0.0f});
}

Texture Cloud() {
  Painter p({2.4f, 1.3f}, kPpu);
  const struct { Vec2 c; float r; } puffs[] = {{{-0.7f, -0.15f}, 0.38f}, {{-0.2f, 0.12f}, 0.46f}, {{0.4f, 0.05f}, 0.42f},
                                              {{0.82f, -0.17f}, 0.3f},  {{0.05f, -0.22f}, 0.36f}};
  // All the rims go down before any of the white. Painting each puff with its rim in turn would
  // leave outlines inside the cloud where puffs overlap.
  for (const auto& puff : puffs) p.Circle(puff.c, puff.r + kOutline, Fill::Solid(Color::Hex(0x9DB9D3)));
  for (const auto& puff : puffs) p.Circle(puff.c, puff.r, Fill::Solid(pal::kCloud));
  // The shade is wider than the cloud's underside and reaches up to y = -0.26. Atop confines it to
  // the puffs, so it follows their lower edge.
  p.Ellipse({0.05f, -0.5f}, {1.2f, 0.24f}, Fill::Solid(pal::kCloudShade).Atop());
  p.Ellipse({-0.3f, 0.3f}, {0.25f, 0.1f}, Fill::Solid(pal::kWhite).Atop());
  return p.Finish();
}

// Translucent ice, 2x1, Sliced: a frosted rim keeps its width at any size.
Texture Ice() {
  Painter p({2.0f, 1.0f}, kPpu);
  p.Box({}, {2.0f, 1.0f}, 0.12f, Fill::Solid(pal::kIceDark.WithAlpha(0.95f)));
  // The inner box is 0.16 smaller each way, which leaves a rim 0.08 wide on every side.
  p.Box({}, {1.84f, 0.84f}, 0.07f, Fill::Vertical(0.42f, pal::kIce.WithAlpha(0.85f), -0.42f, pal::kIceDark.WithAlpha(0.7f)));
  for (float x : {-0.55f, 0.1f, 0.6f}) p.Line({x - 0.18f, -0.25f}, {x + 0.14f, 0.28f}, 0.05f, Fill::Solid(pal::kWhite.WithAlpha(0.55f)).Atop());
  p.Rect({-0.92f, 0.3f}, {0.92f, 0.36f}, Fill::Solid(pal::kWhite.WithAlpha(0.5f)).Atop());
  // These borders are plain pixel counts, not units times kPpu as elsewhere in the terrain. Check
  // them against the rim if the density changes.
  return p.Finish({12.0f, 12.0f, 12.0f, 12.0f});
}

// Water, 2x2, Sliced: the crest on top is the border, the body stretches.
Texture Water() {
  Painter p({2.0f, 2.0f}, kPpu);
  p.Rect({-1.0f, -1.0f}, {1.0f, 0.62f}, Fill::Vertical(0.62f, pal::kWater.WithAlpha(0.72f), -1.0f, Color::Hex(0x1F6FB0).WithAlpha(0.82f)));
  // The crest circles stand 0.25 apart and are 0.26 across, so they just overlap. Those at x = -1
  // and 1 are halves that join across neighbouring tiles.
  for (int i = 0; i <= 8; ++i) p.Circle({-1.0f + 0.25f * static_cast<float>(i), 0.66f}, 0.13f, Fill::Solid(pal::kWaterLight.WithAlpha(0.85f)));
  p.Rect({-1.0f, 0.62f}, {1.0f, 0.7f}, Fill::Solid(pal::kWaterLight.WithAlpha(0.85f)));
  // Each white arc covers the top of its circle from 20 to 160 degrees and stops short of the
  // sides, so the foam does not run down into the dips.
  for (int i = 0; i <= 8; ++i) p.Arc({-1.0f + 0.25f * static_cast<float>(i), 0.66f}, 0.13f, 0.035f, 20.0f, 160.0f, Fill::Solid(pal::kWhite));
  return p.Finish({0.0f, 0.0f, 0.0f, 0.45f * kPpu});
}

// Fills of hidden-passage covers: opaque, tile every way.
Texture ForestCover() {
  Painter p({2.0f, 2.0f}, kPpu);
  p.Flood(Fill::Solid(pal::kCoverForest));
  DrawSpeckles(p, {{-1.0f, -1.0f}, {1.0f, 1.0f}, 30, {0.03f, 0.08f}, 31, {2.0f, 2.0f}},
               {pal::kDirtDark, Color::Hex(0x2A1E15), Color::Hex(0x4A3524)});
  // A root has to leave the tile at the height where it enters, or it would break at the seam:
  // this one has y = 0.3 at both edges, and root2 has -0.6.
  const Vec2 root[] = {{-1.0f, 0.3f}, {-0.6f, 0.1f}, {-0.2f, 0.25f}, {0.3f, -0.1f}, {0.7f, 0.05f}, {1.0f, 0.3f}};
  p.Polyline(root, 0.05f, Fill::Solid(Color::Hex(0x5A4030)));
  const Vec2 root2[] = {{-1.0f, -0.6f}, {-0.4f, -0.75f}, {0.2f, -0.55f}, {1.0f, -0.6f}};
  p.Polyline(root2, 0.035f, Fill::Solid(Color::Hex(0x4E3829)));
  return p.Finish();
}

Texture FactoryCover() {
  Painter p({2.0f, 2.0f}, kPpu);
  p.Flood(Fill::Solid(pal::kCoverFactory));
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f}) {
      // The 0.08 gaps between plates show the flooded base. Half a gap lies along each tile edge,
      // so the grid stays even across tiles.
      p.Box({x, y}, {0.92f, 0.92f}, 0.04f, Fill::Solid(Color::Hex(0x252C39)));
      // The diagonal groove stops 0.16 short of the plate's edges, so it does not have to meet
      // anything in the next tile.
      p.Line({x - 0.3f, y - 0.3f}, {x + 0.3f, y + 0.3f}, 0.04f, Fill::Solid(Color::Hex(0x1E2430)));
    }
  return p.Finish();
}

}  // namespace

// The ground, wall, platform and cover each come in a forest and a factory version under the same
// short name, so a theme can be chosen by its folder. A new theme needs all four. Cloud, ice and
// water have no folder and a single version.
void AddTerrainArt(RecipeList& out) {
  out.push_back({"forest/ground", ForestGround});
  out.push_back({"factory/ground", FactoryGround});
  out.push_back({"forest/wall", ForestWall});
  out.push_back({"factory/wall", FactoryWall});
  out.push_back({"forest/platform", ForestPlatform});
  out.push_back({"factory/platform", FactoryPlatform});
  out.push_back({"forest/cover", ForestCover});
  out.push_back({"factory/cover", FactoryCover});
  out.push_back({"cloud", Cloud});
  out.push_back({"ice", Ice});
  out.push_back({"water", Water});
}

}  // namespace art
