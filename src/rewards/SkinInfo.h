#pragma once
#include <string>

#include "platform/data/FieldVisitor.h"
#include "rewards/UnlockSkinType.h"

// One entry of the skin catalogue.
struct SkinInfo {
  std::string skinName;
  UnlockSkinType unlockType = UnlockSkinType::None;
  // A Level skin: the level to reach; a skin won with rewarded ads: the ads it takes.
  int unlockValue = 0;
  LocationType location = LocationType::Premium;

  void Fields(engine::data::FieldVisitor& f) {
    f("skinName", skinName);
    f("unlockType", unlockType);
    f("unlockValue", unlockValue);
    f("location", location);
  }
};
