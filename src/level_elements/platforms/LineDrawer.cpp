#include "level_elements/platforms/LineDrawer.h"

#include "platform/data/FieldVisitor.h"

void LineDrawer::Awake() {
  _pos.assign(points.size(), engine::Vec3{});
  Draw();
}

// After the frame's tweens, so the line meets the points where they are drawn.
void LineDrawer::LateUpdate() { Draw(); }

void LineDrawer::Draw() {
  for (size_t i = 0; i < points.size() && i < _pos.size(); ++i)
    if (points[i]) _pos[i] = points[i]->position();
  if (!lineRenderer) return;
  // SetPosition ignores indices beyond the renderer's own count.
  for (size_t i = 0; i < _pos.size(); ++i) lineRenderer->SetPosition(static_cast<int>(i), _pos[i]);
}

void LineDrawer::Fields(engine::data::FieldVisitor& f) {
  f("lineRenderer", lineRenderer);
  f("points", points);
}
