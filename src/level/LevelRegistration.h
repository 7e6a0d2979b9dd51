#pragma once

// Registers the level-local collections and checkpoints by their data-file
// names, so level files can place them. Safe to call more than once.
void RegisterLevelComponents();
