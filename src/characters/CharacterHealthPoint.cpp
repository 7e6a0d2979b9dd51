/*
 * Takes a ball from a damaging hit to its return. Damage stores the hit's checkpoint and, once no
 * hit points are left, runs Die, which starts the die animation with Burst as its callback and
 * reports the death to the level. Revive clears the dead flag and hands ReviveStart to the
 * checkpoint's spawn effect, or runs it directly when there is no checkpoint. Init has to come
 * first, because the animation, the report and the reappearance all go through the controller.
 */
#include "characters/CharacterHealthPoint.h"

#include "characters/CharacterController.h"
#include "level/GamePlayController.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/WeakCall.h"
#include "platform/tasks/TaskWait.h"
#include "sound/SimpleAudio.h"

void CharacterHealthPoint::Init(CharacterController& controller) {
  _controller = engine::Ref<CharacterController>(&controller);
}

void CharacterHealthPoint::Awake() {
  // A level starts at full health, and a ball that dies before any checkpoint
  // comes back where it stood.
  _currentHp = maxHp;
  _startPosition = transform().position();
}

void CharacterHealthPoint::Damage(engine::Ref<CheckPoint> checkPoint, int damage) {
  if (_isDie) return;
  _reviveCheckPoint = checkPoint;
  // Damage can overshoot: 3 points hit by 2 and 2 go to 1 and then -1, hence the test for zero or
  // less.
  _currentHp -= damage;
  if (_currentHp <= 0) Die();
}

void CharacterHealthPoint::Die() {
  // Set first, so that Damage drops further hits while the death plays out.
  _isDie = true;
  PlayRandom(diesSounds);
  if (!_controller) return;
  _controller->PlayDie(engine::WeakCall(*this, &CharacterHealthPoint::Burst));
  if (GamePlayController* level = GamePlayController::Instance()) level->CharacterDie(*_controller);
}

engine::Task CharacterHealthPoint::Burst() {
  co_await engine::WaitSeconds(kBurstDelay);
  // A die animation that outlasts the level's wait must not hide the revived ball.
  if (!_isDie) co_return;
  if (dieEffect) dieEffect->SetActive(true);
  if (_controller) _controller->HideBall(true);
}

void CharacterHealthPoint::Revive(std::function<void()> onComplete) {
  _isDie = false;
  auto start = engine::WeakCall(*this, &CharacterHealthPoint::ReviveStart);
  if (_reviveCheckPoint) {
    _reviveCheckPoint->StartSpawnEffect(std::move(start), std::move(onComplete));
    return;
  }
  // With no spawn effect to wait for, the ball is put back before onComplete runs, both within
  // this call.
  start();
  if (onComplete) onComplete();
}

void CharacterHealthPoint::ReviveStart() {
  if (!_controller) return;
  _controller->HideBall(false);
  PlayRandom(reviveSounds);
  _controller->PlayIdle();
  _controller->CancelAllMove();
  _currentHp = maxHp;
  _controller->transform().SetPosition(RevivePosition());
}

engine::Vec3 CharacterHealthPoint::RevivePosition() const {
  return _reviveCheckPoint ? _reviveCheckPoint->transform().position() : _startPosition;
}

void CharacterHealthPoint::PlayRandom(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
  if (!audio || clips.empty()) return;
  const int pick = engine().random().Range(0, static_cast<int>(clips.size()));
  audio->Play(clips[static_cast<size_t>(pick)], false, 0.0f);
}

void CharacterHealthPoint::Fields(engine::data::FieldVisitor& f) {
  f("maxHp", maxHp);
  f("dieEffect", dieEffect);
  f("diesSounds", diesSounds);
  f("reviveSounds", reviveSounds);
  f("audio", audio);
}
