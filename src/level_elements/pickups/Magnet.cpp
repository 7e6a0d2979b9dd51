/*
 * Gives magnet time, at once or after a rewarded ad. Both ways meet in Grant, the one place that
 * hides the pickup, so it stays touchable until something is really given.
 */
#include "level_elements/pickups/Magnet.h"

#include "level_elements/pickups/PickupSupport.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "player/Config.h"
#include "player/MagneticController.h"
#include "player/UserDataController.h"
#include "services/NetWorkHelper.h"

void Magnet::Start() { pickups::StartHover(transform()); }

void Magnet::TriggerEnter(const std::string&, engine::Transform&) {
  if (adsItem) {
    pickups::CancelControlledMove();
    engine::Ref<Magnet> self(this);
    NetWorkHelper::ShowRewardedAdInGame("Rewarded_MagnetInGame", {}, {}, [self](bool result) {
      if (result && self) self->Grant(Config::REWARDED_MAGNET_DURATION);
    });
  } else {
    Grant(Config::FREE_MAGNET_DURATION);
  }
  // Tied to the touch, not to the grant, so it also plays when an ad is then declined.
  pickups::PlayOnce(audio);
}

void Magnet::Grant(int64_t seconds) {
  // Recorded first, so the time counts even when there is no MagneticController to switch on.
  UserDataController::UpdateMagnetDuration(seconds);
  if (MagneticController* magnet = MagneticController::Instance()) magnet->ActiveMagnetic();
  gameObject().SetActive(false);
}

void Magnet::Fields(engine::data::FieldVisitor& f) {
  ObjectTrigger::Fields(f);
  f("adsItem", adsItem);
  f("audio", audio);
}
