#pragma once
#include <string>

#include "core/ObjectTrigger.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "sound/SimpleAudio.h"

// A coin: taken by a ball at once, or drawn in by a ball's magnet field and
// taken when it arrives. Worth COIN_VALUE_IN_GAME on the furthest level
// reached, 1 on a replay.
class Coin : public ObjectTrigger {
  TR_COMPONENT(Coin)

 public:
  static constexpr float MAGNET_FLIGHT_DURATION = 0.5f;

  engine::Ref<engine::GameObject> effect;
  engine::Ref<SimpleAudio> simpleAudio;

  void OnCollect();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;

 private:
  void FlyTo(engine::Transform& magnet);
  int64_t Value() const;

  bool _isFlying = false;
};
