#pragma once

namespace engine {

// Registers AudioSource and AudioListener with the component registry, so scene
// files can create them. Safe to call more than once.
void RegisterAudioComponents();

}  // namespace engine
