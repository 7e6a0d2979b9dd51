/*
 * Builds tweens for a graphic's color or alpha, a canvas group's alpha, and a rect's anchored
 * position and size delta. Each method names the component as the tween's owner and passes a
 * getter and a setter that reach it through a raw pointer. The tween is returned, so the caller
 * can still chain easing, a completion or SetUpdate onto it.
 */
#include "platform/ui/UiTween.h"

#include "platform/app/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

Tween UiTween::Fade(Graphic& graphic, float endAlpha, float duration) {
  Graphic* g = &graphic;  // the tween dies with the graphic, so it may hold it
  return graphic.engine().tweens().Fade(
      graphic, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration);
}

Tween UiTween::Fade(CanvasGroup& group, float endAlpha, float duration) {
  CanvasGroup* g = &group;
  return group.engine().tweens().Fade(
      group, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration);
}

Tween UiTween::ColorTo(Graphic& graphic, Color end, float duration) {
  Graphic* g = &graphic;
  return graphic.engine().tweens().To<Color>(
      graphic, [g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration);
}

Tween UiTween::AnchorMove(RectTransform& rect, Vec2 end, float duration) {
  RectTransform* r = &rect;
  return rect.engine().tweens().To<Vec2>(
      rect, [r] { return r->anchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, end, duration);
}

Tween UiTween::SizeDeltaTo(RectTransform& rect, Vec2 end, float duration) {
  RectTransform* r = &rect;
  // Written through the setter at each step, because a size change has to mark the canvas for
  // layout.
  return rect.engine().tweens().To<Vec2>(
      rect, [r] { return r->sizeDelta(); }, [r](Vec2 s) { r->SetSizeDelta(s); }, end, duration);
}

}  // namespace engine::ui
