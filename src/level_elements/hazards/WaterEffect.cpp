/*
 * Derives the collider and the buoyancy surface from the sprite's size each frame.
 */
#include "level_elements/hazards/WaterEffect.h"

#include "platform/data/FieldVisitor.h"

void WaterEffect::Update() {
  if (!renderer) return;
  const engine::Vec2 size = renderer->size;
  if (collider2D) {
    // Setting a shape rebuilds it, so only a real change is written.
    const engine::Vec2 fitted = size - deltaCollider;
    // Shifting by half the trim keeps the left and bottom edges in place: height 6 trimmed by 1
    // spans -3 to 2.
    const engine::Vec2 offset = deltaCollider * -0.5f;
    if (collider2D->size() != fitted) collider2D->SetSize(fitted);
    if (collider2D->offset() != offset) collider2D->SetOffset(offset);
  }
  // Measured from the centre: height 6, deltaSurface 2 and a trim of 1 give level 0.
  if (effect) effect->SetSurfaceLevel(0.5f * size.y - deltaSurface - deltaCollider.y);
}

void WaterEffect::Fields(engine::data::FieldVisitor& f) {
  f("renderer", renderer);
  f("iceRenderer", iceRenderer);
  f("collider2D", collider2D);
  f("effect", effect);
  f("deltaCollider", deltaCollider);
  f("deltaSurface", deltaSurface);
}
