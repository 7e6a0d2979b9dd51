#pragma once

// Registers the light and laser elements (and their editor-callable methods) so level files can place them.
void RegisterLightComponents();
