#pragma once

// Registers the input widgets (ButtonEffect, CustomButton, ToggleHelper), the
// showcase scene's driver and the interface toolkit they stand on with the
// data registries, so scene files can create and wire them. Safe to call more
// than once.
void RegisterWidgetComponents();
