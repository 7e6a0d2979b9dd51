#include "level/GamePlayController.h"

#include "characters/CharacterController.h"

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
