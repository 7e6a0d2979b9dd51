/*
 * Forwards coin starts and arrivals to the linked magnet, which counts them; without a link,
 * nothing happens.
 */
#include "characters/MagneticEffect.h"

#include "platform/data/FieldVisitor.h"

void MagneticEffect::SetCollectCoin() {
  if (magnet) magnet->SetCollectCoin();
}

void MagneticEffect::SetCollectComplete() {
  if (magnet) magnet->CollectComplete();
}

void MagneticEffect::Fields(engine::data::FieldVisitor& f) { f("magnet", magnet); }
