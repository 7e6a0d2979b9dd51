#pragma once

namespace sound {

// Hands every effect and music recipe of the game to the engine's clip
// library, so scenes can name them ("@sounds/coin"). Safe to call again.
void RegisterSoundRecipes();

}  // namespace sound
