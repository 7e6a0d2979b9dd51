#pragma once
#include <functional>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tasks/Task.h"

// A revive point: hazards name the one their victim comes back at. Its own
// position is where the ball reappears, inside its spawn effect.
class CheckPoint final : public engine::Component {
  TR_COMPONENT(CheckPoint)

 public:
  // Played around a revive; it must switch itself off (or remove itself) when done.
  engine::Ref<engine::GameObject> spawnEffect;

  // Runs start at once, shows the effect and runs finish in the first frame
  // that finds it gone or switched off, whatever the time scale. Fire-and-forget.
  engine::Task StartSpawnEffect(std::function<void()> start, std::function<void()> finish);

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  bool EffectPlaying() const { return spawnEffect && !spawnEffect->IsDestroying() && spawnEffect->activeSelf(); }
};
