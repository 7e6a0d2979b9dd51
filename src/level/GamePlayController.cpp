#include "level/GamePlayController.h"

#include "characters/CharacterController.h"
#include "platform/app/Engine.h"

void GamePlayController::CharacterDie(CharacterController& character) {
  _diedCharacter = engine::Ref<CharacterController>(&character);
}

CharacterController* GamePlayController::diedCharacter() const { return _diedCharacter.get(); }

void GamePlayController::OpenGate(const std::string& playerTag) {
  if (playerTag == "Red") _isRedGateOpen = true;
  if (playerTag == "Blue") _isBlueGateOpen = true;
}

void GamePlayController::CloseGate(const std::string& playerTag) {
  if (playerTag == "Red") _isRedGateOpen = false;
  if (playerTag == "Blue") _isBlueGateOpen = false;
}

void GamePlayController::PauseForCinematic(bool isPause) {
  auto& e = engine();
  e.time().SetTimeScale(isPause ? 0.0f : 1.0f);
  if (isPause) {
    e.tweens().PauseAll();
    e.routines().PauseAll();
  } else {
    e.tweens().PlayAll();
    e.routines().ResumeAll();
  }
}
