#pragma once
#include <vector>

#include "platform/data/Json.h"
#include "characters/looks/BallLookList.h"

namespace looks {

// The ball's animations in the skeleton file format: the idles, call, win,
// die, jump, the menu's body/eye/mouth loops (BallAnimationNames), and one
// showcase loop per Included skin.
class BallAnimations {
 public:
  static engine::data::Json All(const std::vector<BallLook>& skins);
  static engine::data::Json Premium(const BallLook& look);
};

}  // namespace looks
