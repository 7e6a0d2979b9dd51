/*
 * Switches the magnet field object on request and counts the coins in flight, so that the effect
 * lasts until the final one lands. Two starts and one arrival leave a count of 1 and the effect
 * on; the second arrival turns it off.
 */
#include "characters/CharacterMagnetic.h"

#include "characters/CharacterController.h"
#include "platform/data/FieldVisitor.h"

void CharacterMagnetic::Init(CharacterController& controller) {
  _controller = engine::Ref<CharacterController>(&controller);
}

void CharacterMagnetic::ActiveMagnetic(bool active) {
  if (magnetic) magnetic->SetActive(active);
}

void CharacterMagnetic::SetCollectCoin() {
  ++_currentCoinCollect;
  if (_currentCoinCollect >= 1 && magnetEffect) magnetEffect->SetActive(true);
}

void CharacterMagnetic::CollectComplete() {
  --_currentCoinCollect;
  if (_currentCoinCollect <= 0) {
    // An unmatched arrival must not leave the count below zero.
    _currentCoinCollect = 0;
    if (magnetEffect) magnetEffect->SetActive(false);
  }
}

void CharacterMagnetic::Fields(engine::data::FieldVisitor& f) {
  f("magnetic", magnetic);
  f("magnetEffect", magnetEffect);
}
