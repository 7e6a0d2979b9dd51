#pragma once

// Registers the sound components (and the audio source and listener they sit
// on) with the component registry, and their editor-callable methods, so scene
// files can create and wire them. Safe to call more than once.
void RegisterSoundComponents();
