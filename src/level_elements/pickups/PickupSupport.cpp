/*
 * Helpers shared by the pickups. Those that ask about the level go through
 * GamePlayController::Instance and cope with its absence.
 */
#include "level_elements/pickups/PickupSupport.h"

#include "characters/CharacterController.h"
#include "level/GamePlayController.h"
#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace pickups {

void StartHover(engine::Transform& target, float delay) {
  // Read once as the resting height: from y 2 the object swings between 2 and 2.3. A second call
  // in mid-swing would take the raised height as its base.
  const float y = target.localPosition().y;
  target.engine()
      .tweens()
      .LocalMoveY(target, y + HOVER_HEIGHT, HOVER_DURATION)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetDelay(delay);
}

void CancelControlledMove() {
  const GamePlayController* level = GamePlayController::Instance();
  if (level && level->controlCharacter) level->controlCharacter->CancelAllMove();
}

void PlayOnce(const engine::Ref<SimpleAudio>& audio) {
  if (audio) audio->Play(false);
}

int LevelNumber() {
  const GamePlayController* level = GamePlayController::Instance();
  return level ? level->level : 0;
}

}  // namespace pickups
