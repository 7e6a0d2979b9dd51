#pragma once

// The composition root: everything the game hands the engine at start-up.

// The game's content in the engine's registries: the element and backdrop art
// (texture recipes) and the particle effects drawn with it (presets), the sound
// and music recipes (clip recipes), and the ball's looks (its data asset and
// skeleton generator), the skin catalogue's data asset type. Safe to call again.
void RegisterGameContent();

// The game's component types (and their methods) with the data registries, so
// scene and prefab files can create them; registers the content too.
void RegisterGameComponents();

// Everything a headless run of tools needs (benchmarks, fuzz targets): the
// engine's and the game's components, and services that save and log in memory.
// Once per process.
void RegisterForHeadlessTools();
