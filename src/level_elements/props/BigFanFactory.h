#pragma once
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "sound/SimpleAudio.h"

// A fan with a visible rotor that flips from side to side while it runs. Its
// air (an area force on `collider`) starts and stops once the outline has faded.
class BigFanFactory final : public engine::Component {
  TR_COMPONENT(BigFanFactory)

 public:
  static constexpr float kFlipTime = 0.05f;

  bool close = false;  // the fan starts closed
  engine::Ref<engine::GameObject> effect;
  engine::Ref<engine::SpriteRenderer> line;
  engine::Ref<engine::Transform> spin;  // the rotor
  engine::Ref<engine::Collider2D> collider;
  engine::Ref<SimpleAudio> audio;

  void Open();
  void Close();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

 private:
  void Run(bool withSound);
  void FadeAir(bool on);
};
