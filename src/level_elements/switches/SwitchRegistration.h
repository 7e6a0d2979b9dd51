#pragma once

// Registers the pressure plate and the lever so level files can place them.
void RegisterSwitchComponents();
