#pragma once
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "sound/SimpleAudio.h"

// A fan behind a shutter. Its air (an area force on `collider`) follows the
// visuals: it starts pushing only once the shutter has opened and the outline
// has faded in, and keeps pushing until the closing sequence has ended.
class BigFan final : public engine::Component {
  TR_COMPONENT(BigFan)

 public:
  static constexpr float kShutterTime = 0.5f;

  bool close = false;  // the fan starts closed
  engine::Ref<engine::GameObject> effect;  // the air stream
  engine::Ref<engine::SpriteRenderer> line;  // the stream's outline
  engine::Ref<engine::Transform> cover;  // the shutter
  engine::Ref<engine::Collider2D> collider;  // carries the air force
  float openY = 0.0f;  // the shutter's local y when open
  float closeY = 0.0f;  // and when closed
  engine::Ref<SimpleAudio> audio;

  void Open();
  void Close();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

 private:
  void Turn(bool open);
};
