#pragma once

// Registers the drag-to-look and cinematic camera components by their
// data-file names, and their editor-wired methods. Safe to call more than once.
void RegisterCameraComponents();
