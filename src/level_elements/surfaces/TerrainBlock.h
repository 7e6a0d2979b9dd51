#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"

// A block of any size (ground, a wall, a row of spikes, a pool): at Awake its
// tiled or sliced sprite and its box collider both take `size`, so a level
// sizes the look and the solid in one field and the two never drift apart.
class TerrainBlock final : public engine::Component {
  TR_COMPONENT(TerrainBlock)

 public:
  engine::Vec2 size{1.0f, 1.0f};  // world units

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;
};
