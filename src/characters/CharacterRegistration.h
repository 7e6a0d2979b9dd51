#pragma once

// Registers the ball's component types by their data-file names, so ball
// prefabs and level files can place them. Safe to call more than once.
void RegisterCharacterComponents();
