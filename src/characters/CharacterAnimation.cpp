#include "characters/CharacterAnimation.h"

#include "characters/CharacterController.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"

void CharacterAnimation::Init(CharacterController& controller) {
  _controller = engine::Ref<CharacterController>(&controller);
}

void CharacterAnimation::TrySkin(std::string /*skin*/) {}

void CharacterAnimation::PlayIdle() {
  _forceStay = false;
  if (idles.empty()) return;
  const int pick = engine().random().Range(0, static_cast<int>(idles.size()));
  PlayAnim(idles[static_cast<size_t>(pick)], 0, false, [self = engine::Ref<CharacterAnimation>(this)] {
    if (self) self->PlayIdle();
  });
}

void CharacterAnimation::PlayDie(std::function<void()> oncomplete) {
  _forceStay = false;
  PlayAnim(dieAnim, 0, false, std::move(oncomplete));
}

void CharacterAnimation::PlayWinAnim() { _forceStay = true; }

void CharacterAnimation::PlayCallAnim() { _forceStay = true; }

void CharacterAnimation::PlayAnim(const std::string& animName, int trackIndex, bool isLoop,
                                  std::function<void()> complete) {
  _callback = std::move(complete);
  if (!animation) return;
  animation->SetAnimation(trackIndex, animName, isLoop)
      .OnComplete([self = engine::Ref<CharacterAnimation>(this)](const engine::TrackEntry&) {
        if (self) self->OnComplete();
      });
}

void CharacterAnimation::OnComplete() {
  // A copy: the callback may replace itself (the idle chain does).
  if (std::function<void()> callback = _callback) callback();
}

void CharacterAnimation::Fields(engine::data::FieldVisitor& f) {
  f("animation", animation);
  f("idles", idles);
  f("dieAnim", dieAnim);
}
