/*
 * Passes the four recipe tables (play, world, interface, music) to the engine's ClipLibrary. Each
 * group goes in with the same kSoundCodeHash, and a table not passed here never reaches the
 * library through this function.
 */
#include "sound/recipes/SoundRecipes.h"

#include "platform/audio/ClipLibrary.h"
#include "sound/recipes/SoundCodeHash.h"
#include "sound/recipes/SynthMusic.h"
#include "sound/recipes/SynthSfxPlay.h"
#include "sound/recipes/SynthSfxUi.h"
#include "sound/recipes/SynthSfxWorld.h"

namespace sound {

void RegisterSoundRecipes() {
  engine::ClipLibrary::AddRecipes(SynthSfxPlay::Recipes(), kSoundCodeHash);
  engine::ClipLibrary::AddRecipes(SynthSfxWorld::Recipes(), kSoundCodeHash);
  engine::ClipLibrary::AddRecipes(SynthSfxUi::Recipes(), kSoundCodeHash);
  engine::ClipLibrary::AddRecipes(SynthMusic::Recipes(), kSoundCodeHash);
}

}  // namespace sound
