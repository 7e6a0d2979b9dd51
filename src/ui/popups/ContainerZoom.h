#pragma once
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

class BasePopup;

// The opening and closing of the small notices: the panel inside the popup
// grows from nothing with an overshoot and shrinks back, with the popup
// sound, on unscaled time.
class ContainerZoom {
 public:
  static constexpr float DURATION = 0.5f;

  ContainerZoom() = delete;

  // Sets the popup's openAction and closeAction.
  static void Register(BasePopup& popup, engine::Ref<engine::Transform> container);
};
