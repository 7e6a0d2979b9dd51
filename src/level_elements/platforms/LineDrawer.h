#pragma once
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/render/LineRenderer.h"

// Draws a line through moving points (a chain to a swinging platform), redrawn
// every frame. The line keeps the point count set on its renderer.
class LineDrawer final : public engine::Component {
  TR_COMPONENT(LineDrawer)

 public:
  engine::Ref<engine::LineRenderer> lineRenderer;
  std::vector<engine::Ref<engine::Transform>> points;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Draw();

  std::vector<engine::Vec3> _pos;
};
