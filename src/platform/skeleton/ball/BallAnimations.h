#pragma once
#include <vector>

#include "platform/data/Json.h"
#include "platform/skeleton/ball/BallLookList.h"

namespace engine {

// The ball's animations in the skeleton file format: the idles, call, win,
// die, jump, the menu's body/eye/mouth loops (BallAnimationNames), and one
// showcase loop per Included skin.
class BallAnimations {
 public:
  static data::Json All(const std::vector<BallLook>& skins);
  static data::Json Premium(const BallLook& look);
};

}  // namespace engine
