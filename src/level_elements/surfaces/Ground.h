#pragma once
#include "core/ObjectCollision.h"

// Marks ground: no behaviour beyond the tag list it inherits.
class Ground final : public ObjectCollision {
  TR_COMPONENT(Ground)
};
