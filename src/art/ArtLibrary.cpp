/*
 * Gathers the recipes of all families into one list, which is either handed to the texture library
 * or read for its names. The list is built afresh on each call, so moving out of it in one place
 * cannot affect another.
 */
#include "art/ArtLibrary.h"

#include <array>

#include "platform/render/TextureLibrary.h"
#include "art/ArtKit.h"

namespace art {
namespace {

// Names without a theme prefix; Name() adds it. The array size must follow the list, as spare
// places would become empty names.
constexpr std::array<std::string_view, 15> kThemed = {
    "ground",         "wall",           "platform",       "cover",           "gate_red",
    "gate_blue",      "gate_frame_red", "gate_frame_blue", "gate_door_red",  "gate_door_blue",
    "slide_frame_red", "slide_frame_blue", "slide_leaf_red", "slide_leaf_blue", "background"};

RecipeList AllRecipes() {
  RecipeList out;
  AddTerrainArt(out);
  AddPickupArt(out);
  AddDoorArt(out);
  AddHazardArt(out);
  AddSwitchArt(out);
  AddLightArt(out);
  AddPropArt(out);
  AddCharacterArt(out);
  AddBackgroundArt(out);
  AddEffectArt(out);
  AddControlArt(out);
  AddRewardArt(out);
  AddSkinPopupArt(out);
  return out;
}

}  // namespace

void ArtLibrary::Register(engine::TextureLibrary& library) {
  for (Recipe& recipe : AllRecipes()) library.AddRecipe(std::move(recipe.name), std::move(recipe.draw));
}

std::string ArtLibrary::Name(Theme theme, std::string_view element) {
  // Any theme other than Forest gets the factory prefix, and element is not checked.
  return std::string(theme == Theme::Forest ? "forest/" : "factory/") + std::string(element);
}

std::span<const std::string_view> ArtLibrary::ThemedElements() { return kThemed; }

std::vector<std::string> ArtLibrary::Names() {
  std::vector<std::string> names;
  for (const Recipe& recipe : AllRecipes()) names.push_back(recipe.name);
  return names;
}

}  // namespace art
