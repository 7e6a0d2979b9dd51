#pragma once

namespace engine {

// Registers the interface components (Canvas, RectTransform, CanvasGroup,
// Image, Text, Button, Toggle, ToggleGroup, Slider, Joystick, PointerEvents,
// BackKeyListener) and their editor-callable methods, and adds the ui/
// pictures to the texture library, so scene files can build interfaces.
// Safe to call more than once.
void RegisterUiComponents();

}  // namespace engine
