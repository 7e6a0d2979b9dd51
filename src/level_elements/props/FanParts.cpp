/*
 * Helpers shared by the fans that accept absent parts, so callers need no checks of their own.
 */
#include "level_elements/props/FanParts.h"

namespace fan_parts {

void SetAir(const engine::Ref<engine::Collider2D>& collider, bool on) {
  if (collider) collider->SetEnabled(on);
}

void ShowEffect(const engine::Ref<engine::GameObject>& effect, bool shown) {
  if (effect) effect->SetActive(shown);
}

void SetLineAlpha(const engine::Ref<engine::SpriteRenderer>& line, float alpha) {
  if (line) line->SetAlpha(alpha);
}

engine::Tween FadeLine(engine::TweenManager& tweens, engine::Object& owner,
                       const engine::Ref<engine::SpriteRenderer>& line, float alpha) {
  // The tween needs a target object, so the owner stands in for a missing line; the getter then
  // gives 0 and the setter does nothing, leaving a plain delay.
  engine::Object& target = line ? static_cast<engine::Object&>(*line) : owner;
  return tweens.Fade(
      target, [line] { return line ? line->alpha() : 0.0f; }, [line](float a) { SetLineAlpha(line, a); }, alpha,
      kLineFadeTime);
}

}  // namespace fan_parts
