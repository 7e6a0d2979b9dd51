/*
 * Handles a coin from first touch to payment. A ball's touch goes straight to OnCollect, while a
 * magnet field starts a tween that calls OnCollect when it lands. Either way the object ends
 * inactive, which together with _isFlying keeps a coin from being paid twice.
 */
#include "level_elements/pickups/Coin.h"

#include <algorithm>

#include "characters/MagneticEffect.h"
#include "core/TagManager.h"
#include "level/CoinCollector.h"
#include "level_elements/pickups/PickupSupport.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "player/Config.h"
#include "player/UserDataController.h"

namespace {

bool IsBall(const std::string& tag) {
  return std::find(TagManager::PlayerTag.begin(), TagManager::PlayerTag.end(), tag) != TagManager::PlayerTag.end();
}

}  // namespace

void Coin::TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) {
  // A ball and a field may both report in one step; the first one takes the coin.
  if (_isFlying || !gameObject().activeSelf()) return;
  if (IsBall(triggerTag)) OnCollect();
  else if (triggerTag == "Magnet") FlyTo(triggerObject);
}

// Retargets every update so the coin homes in on the moving ball and still
// lands about MAGNET_FLIGHT_DURATION after it was caught.
void Coin::FlyTo(engine::Transform& magnet) {
  // Never cleared, so a ball touching the coin in flight does not collect it early.
  _isFlying = true;
  if (Collider2D) Collider2D->SetEnabled(false);
  // The parent is moved when there is one, so whatever hangs beside the coin travels with it.
  engine::Transform& body = transform().parent() ? *transform().parent() : transform();
  engine::Ref<engine::Transform> field(&magnet);
  engine::Ref<Coin> self(this);
  engine::Ref<MagneticEffect> magnetEffect(magnet.gameObject().GetComponent<MagneticEffect>());
  if (magnetEffect) magnetEffect->SetCollectCoin();
  engine::Tween flight = engine().tweens().Move(body, magnet.position(), MAGNET_FLIGHT_DURATION);
  flight.OnUpdate([flight, field, remaining = MAGNET_FLIGHT_DURATION]() mutable {
          remaining -= flight.Elapsed();
          // If the field disappears, the coin flies on to the last target it was given.
          if (remaining > 0.0f && field) flight.ChangeEndValue(field->position(), remaining, true);
        })
      .OnComplete([self, magnetEffect] {
        // Told before the coin itself is tested, so the field's SetCollectCoin is answered even if
        // the coin is gone.
        if (magnetEffect) magnetEffect->SetCollectComplete();
        if (self) self->OnCollect();
      });
}

int64_t Coin::Value() const {
  // If level 7 is the furthest reached, a coin on level 7 pays COIN_VALUE_IN_GAME and one on level
  // 3 pays 1.
  return UserDataController::GetCurrentLevel() <= pickups::LevelNumber() ? Config::COIN_VALUE_IN_GAME : 1;
}

void Coin::OnCollect() {
  if (CoinCollector* coins = CoinCollector::Instance()) coins->Collect(Value(), transform().position());
  pickups::PlayOnce(simpleAudio);
  if (effect) effect->SetActive(true);
  gameObject().SetActive(false);
}

void Coin::Fields(engine::data::FieldVisitor& f) {
  ObjectTrigger::Fields(f);
  f("effect", effect);
  f("simpleAudio", simpleAudio);
}
