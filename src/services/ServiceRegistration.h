#pragma once

// Registers the services' components (the scene's AdManager) by their
// data-file names. Safe to call more than once.
void RegisterServiceComponents();
