/*
 * Names the tint, material and draw-order fields for whichever visitor is passed.
 */
#include "platform/render/Renderer2D.h"

namespace engine {

void Renderer2D::Fields(data::FieldVisitor& f) {
  f("color", color);
  f("material", material);
  f("sortingLayer", sortingLayer);
  f("sortingOrder", sortingOrder);
}

}  // namespace engine
