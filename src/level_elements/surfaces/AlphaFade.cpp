/*
 * Keeps the handle of its latest fade, so the next call can kill it before starting another.
 */
#include "level_elements/surfaces/AlphaFade.h"

#include "platform/app/Engine.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenManager.h"

engine::Tween AlphaFade::To(engine::Renderer2D& renderer, float end) {
  _running.Kill();
  // The callbacks hold a Ref they can test, as the renderer may go before the fade ends.
  engine::Ref<engine::Renderer2D> target(renderer);
  _running = renderer.engine().tweens().To<float>(
      renderer, [target] { return target ? target->alpha() : 0.0f; },
      [target](float alpha) {
        if (target) target->SetAlpha(alpha);
      },
      end, kDuration);
  return _running;
}
