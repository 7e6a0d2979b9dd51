#include "sound/recipes/SoundRecipes.h"

#include "platform/audio/ClipLibrary.h"
#include "sound/recipes/SynthMusic.h"
#include "sound/recipes/SynthSfxPlay.h"
#include "sound/recipes/SynthSfxUi.h"
#include "sound/recipes/SynthSfxWorld.h"

namespace sound {

void RegisterSoundRecipes() {
  engine::ClipLibrary::AddRecipes(SynthSfxPlay::Recipes());
  engine::ClipLibrary::AddRecipes(SynthSfxWorld::Recipes());
  engine::ClipLibrary::AddRecipes(SynthSfxUi::Recipes());
  engine::ClipLibrary::AddRecipes(SynthMusic::Recipes());
}

}  // namespace sound
