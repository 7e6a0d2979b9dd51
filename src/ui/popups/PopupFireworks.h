#pragma once
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/routines/Routine.h"

class BasePopup;

// The bursts a celebrating popup sets off over itself while it is open: every
// 0.2 to 1 s of game time a copy of a template, made a child of the popup (so
// it draws with the popup, above the scene's interface), where a random world
// point of the band above the main camera's middle shows on screen; only the
// first few make a sound. The bursts still alive go when the popup closes,
// so none is left half-played for its next opening.
class PopupFireworks {
 public:
  static constexpr float kMinWait = 0.2f;  // game seconds between bursts
  static constexpr float kMaxWait = 1.0f;
  static constexpr int kSounded = 5;
  // The band, in world units of the main camera.
  static constexpr float kHalfWidth = 10.0f;
  static constexpr float kLow = 2.0f;
  static constexpr float kHigh = 6.0f;
  static constexpr float kDepth = 100.0f;

  // The bursts, one after another, for as long as the popup is open; run it
  // bound to the popup's object. Each copy gets the local scale `scale`.
  engine::Routine Play(BasePopup& popup, engine::Ref<engine::Object> firework, float scale);
  // One burst; null without a template.
  engine::GameObject* Burst(BasePopup& popup, const engine::Ref<engine::Object>& firework, float scale,
                            bool withSound);
  // Destroys the bursts still alive; the popup calls it when it is switched off.
  void Clear();

  // The local scale at which one unit of a copy spans one world unit of the
  // main camera on screen, so a world effect keeps its look under the popup.
  static float WorldScale(const BasePopup& popup);

 private:
  std::vector<engine::Ref<engine::GameObject>> _bursts;
};
