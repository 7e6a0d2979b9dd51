#pragma once
#include "platform/data/Json.h"
#include "platform/math/Color.h"
#include "characters/looks/BallLookList.h"

namespace looks {

// The colours one skin is drawn in on one ball, every role resolved.
struct BallColors {
  BallColorway way;  // tinted
  engine::Color pattern;
  engine::Color hat;
  engine::Color accessory;
};

// Draws the ball skins as skeleton-file skins (slot -> attachment -> parts).
// One skeleton unit is the ball's diameter; the body is centred on the origin.
class BallArt {
 public:
  // The shared face pieces (blink, happy and dead eyes, open mouths, cheeks,
  // sparkles) plus a neutral ball, the fallback of every skin.
  static engine::data::Json DefaultSkin(const BallColorway& neutral);
  // One skin on one ball: only what differs from the default skin.
  static engine::data::Json Skin(const BallLook& look, const BallColors& colors);
};

}  // namespace looks
