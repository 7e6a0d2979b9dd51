#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/BuoyancyEffector2D.h"
#include "platform/render/SpriteRenderer.h"

// Keeps a water body's collider and buoyancy surface fitted to its sprite, so
// resizing the sprite resizes the water in the same frame.
class WaterEffect final : public engine::Component {
  TR_COMPONENT(WaterEffect)

 public:
  engine::Ref<engine::SpriteRenderer> renderer;     // drawn resizable: its size is the water's
  engine::Ref<engine::SpriteRenderer> iceRenderer;  // for the frozen look; not read here
  engine::Ref<engine::BoxCollider2D> collider2D;
  engine::Ref<engine::BuoyancyEffector2D> effect;
  engine::Vec2 deltaCollider{};  // how much smaller than the sprite the collider is
  float deltaSurface = 2.0f;     // how far below the sprite's top the surface lies

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Update() override;
};
