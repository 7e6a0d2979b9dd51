#pragma once
#include <string>

#include "platform/data/FieldVisitor.h"

// A skin that a level unlocks: the menu's own short list of them, kept in the
// scene until the skin catalogue asset exists.
struct LevelSkin {
  std::string skinName;
  int unlockValue = 0;  // the level whose win offers it

  void Fields(engine::data::FieldVisitor& f) {
    f("skinName", skinName);
    f("unlockValue", unlockValue);
  }
};
