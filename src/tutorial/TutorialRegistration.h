#pragma once

// Registers the lessons' components. Safe to call more than once.
void RegisterTutorialComponents();
