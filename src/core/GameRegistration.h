#pragma once

// Registers the game's component types (and their methods) with the data
// registries, so scene and prefab files can create them. Called once at start-up.
void RegisterGameComponents();
