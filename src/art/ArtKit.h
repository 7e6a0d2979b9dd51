#pragma once
// Shared by the art recipes: how a recipe is listed, and drawing helpers that
// keep the pictures consistent (outlines, the red and blue marks).
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vec2.h"
#include "platform/render/Texture.h"
#include "art/ArtLibrary.h"
#include "platform/render/art/Painter.h"

namespace art {

// The engine's drawing kit, by its short names in every recipe.
using engine::Color;
using engine::Texture;
using engine::Vec2;
using engine::art::Fill;
using engine::art::Painter;
namespace Mathf = engine::Mathf;

struct Recipe {
  std::string name;
  std::function<Texture()> draw;
};
using RecipeList = std::vector<Recipe>;

// Pixels per world unit of the element pictures.
inline constexpr float kPpu = ArtLibrary::kPixelsPerUnit;

// Outline width of every drawing, world units (two pixels at 64 per unit).
inline constexpr float kOutline = 0.045f;

// Which ball a thing belongs to. Red things carry a triangle, blue ones a square.
enum class Mark { Red, Blue };

Color MarkColor(Mark mark);
Color MarkDark(Mark mark);
Color MarkLight(Mark mark);
const char* MarkSuffix(Mark mark);  // "red", "blue"
// The mark's symbol, size across, centred on c.
void DrawMark(Painter& p, Mark mark, Vec2 c, float size, const Fill& fill);

// Shapes with the ink outline drawn around them (outside the shape).
void OutlinedCircle(Painter& p, Vec2 c, float r, const Fill& fill, float outline = kOutline);
void OutlinedBox(Painter& p, Vec2 c, Vec2 size, float corner, const Fill& fill, float outline = kOutline);
void OutlinedEllipse(Painter& p, Vec2 c, Vec2 radii, const Fill& fill, float outline = kOutline);
// A polygon with the outline straddling its edge.
void OutlinedPolygon(Painter& p, std::span<const Vec2> points, const Fill& fill, float outline = kOutline);
// A soft top-left shine on a round body of radius r.
void Shine(Painter& p, Vec2 c, float r);

// Points of a regular polygon or a star, counter-clockwise from the angle.
std::vector<Vec2> RegularPolygon(Vec2 c, float r, int sides, float startDeg = 90.0f);
std::vector<Vec2> Star(Vec2 c, float outer, float inner, int points, float startDeg = 90.0f);
std::vector<Vec2> Translated(std::vector<Vec2> points, Vec2 by);
std::vector<Vec2> Scaled(std::vector<Vec2> points, Vec2 about, float by);

// Small dots scattered with a fixed seed over [min, max]; wrap repeats them
// across the edges of a tile of that period so a repeating texture has no seam.
struct Speckles {
  Vec2 min, max;
  int count = 20;
  Vec2 radius{0.03f, 0.06f};
  uint32_t seed = 1;
  Vec2 wrap{0.0f, 0.0f};
};
void DrawSpeckles(Painter& p, const Speckles& s, const std::vector<Color>& colors);

// Recipes by family (ArtTerrain.cpp, ArtPickups.cpp, ...).
void AddTerrainArt(RecipeList& out);
void AddPickupArt(RecipeList& out);
void AddDoorArt(RecipeList& out);
void AddHazardArt(RecipeList& out);
void AddSwitchArt(RecipeList& out);
void AddLightArt(RecipeList& out);
void AddPropArt(RecipeList& out);
void AddCharacterArt(RecipeList& out);
void AddRewardArt(RecipeList& out);
void AddBackgroundArt(RecipeList& out);
void AddEffectArt(RecipeList& out);
void AddControlArt(RecipeList& out);
void AddSkinPopupArt(RecipeList& out);

}  // namespace art
