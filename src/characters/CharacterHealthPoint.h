#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "level/CheckPoint.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tasks/Task.h"

class CharacterController;
class SimpleAudio;

// A ball's hit points, its death (sound, die animation, burst, the report to
// the level) and its revive at the checkpoint named by the hit that killed it.
class CharacterHealthPoint final : public engine::Component {
  TR_COMPONENT(CharacterHealthPoint)

 public:
  // How long after the die animation the ball bursts, in game seconds.
  static constexpr double kBurstDelay = 0.5;

  int32_t maxHp = 1;
  engine::Ref<engine::GameObject> dieEffect;
  std::vector<engine::Ref<engine::AudioClip>> diesSounds;
  std::vector<engine::Ref<engine::AudioClip>> reviveSounds;
  engine::Ref<SimpleAudio> audio;

  void Init(CharacterController& controller);
  // Ignored entirely while dead (the checkpoint is not taken either).
  void Damage(engine::Ref<CheckPoint> checkPoint, int damage);
  // Alive again at once; the ball reappears at its checkpoint (or, without one,
  // where it started the level) and onComplete runs when the spawn effect ends.
  void Revive(std::function<void()> onComplete);
  bool IsDie() const { return _isDie; }

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;

 private:
  void Die();
  engine::Task Burst();
  void ReviveStart();
  engine::Vec3 RevivePosition() const;
  void PlayRandom(const std::vector<engine::Ref<engine::AudioClip>>& clips);

  int32_t _currentHp = 0;
  engine::Ref<CheckPoint> _reviveCheckPoint;
  bool _isDie = false;
  engine::Ref<CharacterController> _controller;
  engine::Vec3 _startPosition{};
};
