#pragma once

// Registers the hazards (and their editor-callable methods) so level files can place them.
void RegisterHazardComponents();
