#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tweens of interface values, on top of TweenManager::To and Fade; each runs
// on its component's engine and belongs to the component (TweenManager::Kill
// of it stops it). Position, scale and rotation are the Transform's: use
// TweenManager::LocalMove, Scale and Rotate on the element's transform.
// Popups run at time scale 0: chain SetUpdate(true).
class UiTween {
 public:
  // The graphic's color alpha.
  static Tween Fade(Graphic& graphic, float endAlpha, float duration);
  static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
  // The graphic's color, alpha included.
  static Tween ColorTo(Graphic& graphic, Color end, float duration);
  static Tween AnchorMove(RectTransform& rect, Vec2 end, float duration);
  static Tween SizeDeltaTo(RectTransform& rect, Vec2 end, float duration);
};

}  // namespace engine::ui
