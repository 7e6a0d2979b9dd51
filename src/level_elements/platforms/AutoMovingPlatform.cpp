#include "level_elements/platforms/AutoMovingPlatform.h"

void AutoMovingPlatform::Start() {
  CurrentPoint = 0;
  // Runs that complete at once would hand over to each other without end.
  if (!CanRun()) return;
  Shuttle();
}

void AutoMovingPlatform::Shuttle() {
  const engine::Ref<AutoMovingPlatform> self(this);
  Move(false, [self] {
    if (self)
      self->ReserveMove(false, [self] {
        if (self) self->Shuttle();
      });
  });
}
