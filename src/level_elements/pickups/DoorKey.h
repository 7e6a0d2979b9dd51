#pragma once
#include <string>

#include "core/ObjectTrigger.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tasks/Task.h"
#include "sound/SimpleAudio.h"

// The exit key of one ball: taken only by the ball whose tag is collisionTag.
// Its body hides at once; the object goes REMOVE_DELAY later, letting the
// effect and sound play out.
class DoorKey : public ObjectTrigger {
  TR_COMPONENT(DoorKey)

 public:
  static constexpr float MAX_HOVER_DELAY = 0.5f;
  static constexpr double REMOVE_DELAY = 0.5;

  std::string collisionTag;
  engine::Ref<SimpleAudio> simpleAudio;
  engine::Ref<engine::GameObject> keyUi;
  engine::Ref<engine::GameObject> effect;

  engine::Task OnTrigger();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
};
