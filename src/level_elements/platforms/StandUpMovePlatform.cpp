#include "level_elements/platforms/StandUpMovePlatform.h"

void StandUpMovePlatform::Start() {
  if (!platform) return;
  const engine::Ref<StandUpMovePlatform> self(this);
  platform->onCharacterEnter.AddListener([self] {
    if (self) self->CharacterEnter();
  });
  platform->onCharacterExit.AddListener([self] {
    if (self) self->CharacterExit();
  });
}

void StandUpMovePlatform::CharacterEnter() {
  KillTweens();
  // No completion: the moving sound loops on after arrival until the ball leaves.
  PlaySoundMoving();
  Move(false);
}

void StandUpMovePlatform::CharacterExit() {
  KillTweens();
  const engine::Ref<StandUpMovePlatform> self(this);
  ReserveMove(false, [self] {
    if (self) self->PlaySoundStop();
  });
}
