#pragma once
// Narrow stand-in: only what the balls call; the full class replaces it.
#include <string>

#include "core/SceneSingleton.h"
#include "platform/object/Ref.h"

class CharacterController;

// The level's controller, as far as a ball reports to it.
class GamePlayController : public SceneSingleton<GamePlayController> {
  TR_COMPONENT(GamePlayController)

 public:
  // The ball under control (boxes read it).
  engine::Ref<CharacterController> controlCharacter;

  // A ball died. It names itself, so the revive brings back that ball even
  // when it is not the one under control.
  void CharacterDie(CharacterController& character);

  // The ball the next revive brings back; null before any death.
  CharacterController* diedCharacter() const;

  // An exit of that colour ("Red" / "Blue") opened or closed; other tags change nothing.
  void OpenGate(const std::string& playerTag);
  void CloseGate(const std::string& playerTag);
  bool isRedGateOpen() const { return _isRedGateOpen; }
  bool isBlueGateOpen() const { return _isBlueGateOpen; }

  // The magnet counter started or ran out.
  void MagnetCallback(bool active) { _magnetActive = active; }
  bool magnetActive() const { return _magnetActive; }

  // Freezes the level around a scripted camera move (time scale 0, every
  // existing tween and routine paused) or releases it.
  void PauseForCinematic(bool isPause);

 private:
  engine::Ref<CharacterController> _diedCharacter;
  bool _isBlueGateOpen = false;
  bool _isRedGateOpen = false;
  bool _magnetActive = false;
};
