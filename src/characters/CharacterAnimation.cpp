#include "characters/CharacterAnimation.h"

#include "characters/CharacterController.h"
#include "characters/looks/BallAnimationNames.h"
#include "level/GamePlayController.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/WeakCall.h"
#include "player/UserDataController.h"

namespace {

constexpr int kShowcaseTrack = 3;

// The level's catalogue answers; a ball outside a level shows no showcase.
bool IsSkinPremium(const std::string& skin) {
  const GamePlayController* level = GamePlayController::Instance();
  return level && level->skinData && level->skinData->IsSkinPremium(skin);
}

}  // namespace

void CharacterAnimation::Init(CharacterController& controller) {
  _controller = engine::Ref<CharacterController>(&controller);
}

void CharacterAnimation::Start() { TrySkin(UserDataController::GetSelectedSkin()); }

void CharacterAnimation::TrySkin(std::string skin) {
  if (!animation) return;
  const char* suffix = gameObject().tag == "Blue" ? "_2" : "_1";
  animation->SetInitialSkin(skin + suffix);
  // A fresh state: the old tracks and listeners are gone.
  animation->Initialize();
  if (IsSkinPremium(skin)) PlayAnim(looks::BallAnimationNames::Premium(skin), kShowcaseTrack, true, nullptr);
  // Only one-shot animations hand on: every callback the ball sets belongs to one
  // (idle chain, die). A looping showcase or win track ending a loop would
  // otherwise re-run the die step and hide a ball that has already come back.
  animation->AddCompleteListener(engine::WeakCall(*this, [](CharacterAnimation& self, const engine::TrackEntry& entry) {
    if (!entry.loop()) self.OnComplete();
  }));
}

void CharacterAnimation::PlayIdle() {
  _forceStay = false;
  if (idles.empty()) return;
  const int pick = engine().random().Range(0, static_cast<int>(idles.size()));
  // A lambda of one weak handle fits in the function's own storage: the chain allocates nothing.
  PlayAnim(idles[static_cast<size_t>(pick)], 0, false, [self = engine::Ref<CharacterAnimation>(this)] {
    if (self) self->PlayIdle();
  });
}

void CharacterAnimation::PlayDie(std::function<void()> oncomplete) {
  _forceStay = false;
  PlayAnim(dieAnim, 0, false, std::move(oncomplete));
}

void CharacterAnimation::PlayWinAnim() {
  _forceStay = true;
  for (size_t i = 0; i < winAnims.size(); ++i) PlayAnim(winAnims[i], static_cast<int>(i), true, nullptr);
}

void CharacterAnimation::PlayCallAnim() {
  _forceStay = true;
  for (size_t i = 0; i < callAnims.size(); ++i) PlayAnim(callAnims[i], static_cast<int>(i), true, nullptr);
}

void CharacterAnimation::PlayAnim(const std::string& animName, int trackIndex, bool isLoop,
                                  std::function<void()> complete) {
  if (animation) animation->SetAnimation(trackIndex, animName, isLoop);
  _callback = std::move(complete);
  ++_callbackSets;
}

// Every track reports here, looping ones at each loop's end; the callback stays set.
void CharacterAnimation::OnComplete() {
  if (!_callback) return;
  // Moved out while it runs, not copied: it may replace itself (the idle chain
  // does) or end the ball; it is put back unless something was set meanwhile.
  const engine::Ref<CharacterAnimation> alive(this);
  const uint64_t sets = _callbackSets;
  std::function<void()> callback = std::move(_callback);
  _callback = nullptr;
  callback();
  if (alive && _callbackSets == sets) _callback = std::move(callback);
}

// Late, so the upright pose wins over whatever turned the ball this frame.
void CharacterAnimation::LateUpdate() {
  if (_forceStay && target) target->SetRotation(0.0f);
}

void CharacterAnimation::Fields(engine::data::FieldVisitor& f) {
  f("target", target);
  f("animation", animation);
  f("idles", idles);
  f("callAnims", callAnims);
  f("winAnims", winAnims);
  f("dieAnim", dieAnim);
}
