#pragma once
#include "platform/data/FieldVisitor.h"

namespace engine::ui {

// Margins inside a rectangle, in canvas units: {"left", "right", "top", "bottom"}.
struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  void Fields(data::FieldVisitor& f) {
    f("left", left);
    f("right", right);
    f("top", top);
    f("bottom", bottom);
  }
};

}  // namespace engine::ui
