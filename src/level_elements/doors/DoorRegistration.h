#pragma once

// Registers the exits, the cage and the portal (and their editor-callable
// methods) so level files can place them.
void RegisterDoorComponents();
