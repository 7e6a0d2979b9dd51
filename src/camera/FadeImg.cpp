/*
 * Fades an image's alpha by tween, first killing the tweens registered on that image; without an
 * image it does nothing.
 */
#include "camera/FadeImg.h"

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/ui/UiTween.h"

void FadeImg::Fields(engine::data::FieldVisitor& f) { f("image", image); }

void FadeImg::FadeTo(float alpha, float duration) {
  if (!image) return;
  engine().tweens().Kill(*image);
  engine::ui::UiTween::Fade(*image, alpha, duration).SetEase(engine::Ease::Linear).SetUpdate(true);
}
