#pragma once

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

// What the objects above an element decide for it: its canvas and whether that
// shows, the alpha and the input switches of the canvas groups around it, and
// the drawing order it is drawn and hit at. Read fresh on every use, so a
// change of a group or a canvas order counts at once.
struct UiContext {
  const Canvas* canvas = nullptr;  // the nearest canvas; non-owning
  bool visible = false;            // under a canvas, and every canvas above is enabled
  float alpha = 1.0f;              // product of the groups' alphas
  bool interactable = true;
  bool blocksRaycasts = true;
  int sortingOrder = 0;  // of the canvas that draws the element

  static UiContext Of(const GameObject& object);
};

}  // namespace engine::ui
