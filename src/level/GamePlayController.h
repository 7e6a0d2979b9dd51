#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "level/GameState.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/FocusListener.h"
#include "platform/object/Ref.h"
#include "platform/render/TextureRef.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenControl.h"
#include "rewards/SkinData.h"

class CharacterController;
class CustomButton;
namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Joystick;
class Text;
}  // namespace ui
}  // namespace engine

// The core of one level scene: reads the level number from the scene's name,
// hands the on-screen controls to the ball under control, keeps the level's
// state, decides the win (both exits open) and the loss (a ball died with no
// life left), revives, switches balls, and freezes or releases the level.
// Losing the application's focus pauses the level as its pause button does.
class GamePlayController final : public SceneSingleton<GamePlayController>, public engine::FocusListener {
  TR_COMPONENT(GamePlayController)

 public:
  static constexpr float kWinDelay = 0.5f;        // game seconds from both exits open to the payout
  static constexpr float kDieDelay = 2.5f;        // game seconds from a death to the revive or the loss
  static constexpr float kSwitchTurnTime = 0.35f; // unscaled seconds of the switch button's half turn
  static constexpr int kUnlockPresses = 9;        // presses of the hidden control before it unlocks

  int level = 0;
  engine::Ref<CharacterController> controlCharacter;
  engine::Ref<CharacterController> red;
  engine::Ref<CharacterController> blue;
  engine::Ref<engine::GameObject> hand;
  engine::Ref<engine::ui::Text> levelText;
  std::vector<engine::Ref<engine::ui::Image>> controlObject;
  engine::Ref<engine::ui::Image> imgChangeCharacter;
  engine::TextureRef redImg;
  engine::TextureRef blueImg;
  engine::Ref<CustomButton> moveLeft;
  engine::Ref<CustomButton> moveRight;
  engine::Ref<CustomButton> jump;
  engine::Ref<CustomButton> changeTarget;
  engine::Ref<engine::ui::Button> pauseButton;
  engine::Ref<engine::ui::Joystick> joyStick;
  engine::Ref<SkinData> skinData;  // the balls ask it which skins play a showcase
  std::function<void()> onOpenRed;
  std::function<void()> onOpenBlue;

  void Fields(engine::data::FieldVisitor& f) override;

  GameState gameState() const { return _gameState; }

  void OpenGate(const std::string& playerTag);
  void CloseGate(const std::string& playerTag);
  bool isRedGateOpen() const { return _isRedGateOpen; }
  bool isBlueGateOpen() const { return _isBlueGateOpen; }

  void TogglePause();
  engine::Task Win();
  void LogicalResume();
  void Lose();
  // A ball died. It names itself, so its revive brings back that ball even
  // when it is not the one under control.
  engine::Task CharacterDie(CharacterController& character);
  // The ball died and has not come back yet (its wait or its spawn effect runs).
  bool AwaitsRevive(const CharacterController& character) const;
  void SetCharacterRevive();
  void SwitchCharacter();
  void MagnetCallback(bool active);
  bool magnetActive() const { return _magnetActive; }
  void PauseForCinematic(bool isPause);
  void UnlockAllLevel();
  // Focus lost: the pause popup opens and the music pauses, unless a popup is
  // open or the level has ended. Focus back: the music plays again over the
  // paused level; only the player resumes it.
  void OnApplicationFocus(bool hasFocus) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void WireControls();
  void WireCamera();
  void ShowControlled();
  void RequestReviewIfDue();
  void MoveLeft();
  void MoveRight();
  void EndMoveLeft();
  void EndMoveRight();
  void Jump();
  void Pause();
  void LogicalPause();
  void ForceWin();
  void PayAndGoOn();
  void StopControlled();
  void TintControls(engine::Color colour, const engine::TextureRef& picture);
  void TurnSwitchButton();
  void FlipCameraTarget();
  bool Playing() const { return _gameState == GameState::Playing; }
  void Revive(CharacterController& ball);
  void ResumePlay();
  void ResumeIntoCinematic();

  GameState _gameState = GameState::None;
  bool _isBlueGateOpen = false;
  bool _isRedGateOpen = false;
  bool _changingCharacter = false;
  bool _winPaid = false;
  bool _magnetActive = false;
  int countClick = 0;
  bool _losing = false;       // the loss is under way; cleared by the lose screen's revive
  bool _inCinematic = false;  // a cut-scene holds the level
  bool _looking = false;      // the player drags the camera
  bool _musicHeldForFocus = false;  // the focus loss paused the music
  // The cut-scene's own tweens and routines that a pause over it stopped.
  std::vector<engine::TweenControl> _cinematicTweens;
  std::vector<engine::RoutineHandle> _cinematicRoutines;
  std::vector<engine::Ref<CharacterController>> _awaitingRevive;
};
