/*
 * Adds lives at a touch, either at once or through the callback of a rewarded ad. Both ways end in
 * Grant.
 */
#include "level_elements/pickups/Heart.h"

#include "level_elements/pickups/PickupSupport.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "player/Config.h"
#include "player/LifeController.h"
#include "services/NetWorkHelper.h"

void Heart::Start() { pickups::StartHover(transform()); }

void Heart::TriggerEnter(const std::string&, engine::Transform&) {
  pickups::CancelControlledMove();
  if (adItem) {
    engine::Ref<Heart> self(this);
    NetWorkHelper::ShowRewardedAdInGame("Rewarded_HeartInGame", {}, {}, [self](bool result) {
      if (result && self) self->Grant(Config::REWARDED_FREE_LIFE);
    });
  } else {
    Grant(1);
  }
  pickups::PlayOnce(audio);
  // Runs without waiting for the ad's result. The object is only inactive, not destroyed, so the
  // callback can still reach Grant through its Ref.
  gameObject().SetActive(false);
}

void Heart::Grant(int64_t lives) {
  if (LifeController* life = LifeController::Instance()) life->Addlife(lives);
  gameObject().SetActive(false);
}

void Heart::Fields(engine::data::FieldVisitor& f) {
  ObjectTrigger::Fields(f);
  f("adItem", adItem);
  f("audio", audio);
}
