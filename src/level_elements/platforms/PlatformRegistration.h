#pragma once

// Registers the moving platforms, the spin wheel and the line drawer so level files can place them.
void RegisterPlatformComponents();
