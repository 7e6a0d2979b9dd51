#include "level_elements/pickups/PickupSupport.h"

#include <charconv>

#include "characters/CharacterController.h"
#include "level/GamePlayController.h"
#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace pickups {

void StartHover(engine::Transform& target, float delay) {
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

int LevelNumber(const engine::Component& inScene) {
  std::string name = inScene.scene().name();
  const std::string prefix = "Level ";
  for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) name.erase(at, prefix.size());
  int level = 0;
  std::from_chars(name.data(), name.data() + name.size(), level);
  return level;
}

CharacterController* BallTagged(const engine::Component& inScene, const std::string& tag) {
  for (engine::GameObject* go : inScene.scene().RootObjects()) {
    if (go->tag != tag) continue;
    if (auto* ball = go->GetComponent<CharacterController>()) return ball;
  }
  return nullptr;
}

}  // namespace pickups
