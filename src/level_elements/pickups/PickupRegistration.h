#pragma once

// Registers the pickups so level files can place them.
void RegisterPickupComponents();
