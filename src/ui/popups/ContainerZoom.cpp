/*
 * Builds a popup's open and close callbacks around a scale tween of its inner panel. Both play the
 * sound first, even when no panel is wired.
 */
#include "ui/popups/ContainerZoom.h"

#include "platform/app/Engine.h"
#include "platform/math/Vec3.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/UiSounds.h"

namespace {

void ZoomTo(const engine::Ref<engine::Transform>& container, float scale, engine::Ease ease) {
  UiSounds::PlayPopup();
  if (!container) return;
  // A popup shown again while it shrinks away must not keep shrinking.
  container->engine().tweens().Kill(*container);
  container->engine().tweens().Scale(*container, scale, ContainerZoom::DURATION).SetEase(ease).SetUpdate(true);
}

}  // namespace

void ContainerZoom::Register(BasePopup& popup, engine::Ref<engine::Transform> container) {
  popup.openAction = [container] {
    // Reset at each opening so that it always grows from nothing; closing shrinks from whatever
    // scale the panel has reached.
    if (container) container->SetLocalScale(engine::Vec3{0.0f, 0.0f, 0.0f});
    ZoomTo(container, 1.0f, engine::Ease::OutBack);
  };
  popup.closeAction = [container] { ZoomTo(container, 0.0f, engine::Ease::InBack); };
}
