#pragma once
#include "level_elements/surfaces/AlphaFade.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

// An ice sheet a switch freezes solid or melts. Melting lets balls through at
// once while it fades; freezing blocks them only once it has faded in.
class Ice final : public engine::Component {
  TR_COMPONENT(Ice)

 public:
  engine::Ref<engine::SpriteRenderer> iceRenderer;  // drawn sliced, so its size is the sheet's
  engine::Ref<engine::BoxCollider2D> collider2D;

  void OnActive();  // freeze
  void DeActive();  // melt

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Update() override;

 private:
  AlphaFade _fade;
};
