#pragma once
#include <cstdint>
#include <string>

#include "core/ObjectTrigger.h"
#include "platform/object/Ref.h"
#include "sound/SimpleAudio.h"

// A magnet power-up: FREE_MAGNET_DURATION seconds of magnet, or
// REWARDED_MAGNET_DURATION for a watched ad. A declined ad leaves it in
// place, to be offered again at the next touch.
class Magnet : public ObjectTrigger {
  TR_COMPONENT(Magnet)

 public:
  bool adsItem = false;
  engine::Ref<SimpleAudio> audio;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;

 private:
  void Grant(int64_t seconds);
};
