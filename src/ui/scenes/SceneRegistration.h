#pragma once

// Registers the start and menu scenes' components. Safe to call more than once.
void RegisterSceneComponents();
