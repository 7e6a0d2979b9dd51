/*
 * Runs one level from its start to a win or a loss. Button events reach the ball under control
 * through handlers gated by the game state, while gates, deaths, cut-scenes and pauses change that
 * state. ResumePlay decides whether play comes back after a hold: it looks at _awaitingRevive and
 * _inCinematic, so the end of one hold does not release another. Time, tweens and routines are
 * frozen and released separately, by LogicalPause and LogicalResume. Callbacks that may run later
 * capture a Ref to the controller and do nothing once it is gone.
 */
#include "level/GamePlayController.h"

#include <algorithm>
#include <charconv>

#include "camera/CameraPlacement.h"
#include "camera/MoveCamera.h"
#include "characters/CharacterController.h"
#include "level/CoinCollector.h"
#include "level/LoadSceneController.h"
#include "platform/app/Engine.h"
#include "platform/tasks/TaskWait.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "player/Config.h"
#include "player/LifeController.h"
#include "player/MagneticController.h"
#include "player/UserDataController.h"
#include "services/AnalyticsEvents.h"
#include "services/RatingHelper.h"
#include "sound/SoundGamePlayController.h"
#include "ui/popups/GamePlayPopupController.h"
#include "ui/widgets/CustomButton.h"

namespace {

const engine::Color kRedTint{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kBlueTint{0.0f, 1.0f, 1.0f, 1.0f};

// The coins picked up in this level.
int64_t LevelCoins() {
  const CoinCollector* coins = CoinCollector::Instance();
  return coins ? coins->total : 0;
}

// Removes each "Level " and reads the number the rest begins with, so "Level 12" gives 12.
// from_chars leaves the result untouched when it finds no number, so a name such as "Title" gives
// 0.
int LevelOfSceneName(std::string name) {
  const std::string prefix = "Level ";
  for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) name.erase(at, prefix.size());
  int level = 0;
  std::from_chars(name.data(), name.data() + name.size(), level);
  return level;
}

}  // namespace

void GamePlayController::Fields(engine::data::FieldVisitor& f) {
  f("controlCharacter", controlCharacter);
  f("red", red);
  f("blue", blue);
  f("hand", hand);
  f("levelText", levelText);
  f("controlObject", controlObject);
  f("imgChangeCharacter", imgChangeCharacter);
  f("redImg", redImg);
  f("blueImg", blueImg);
  f("moveLeft", moveLeft);
  f("moveRight", moveRight);
  f("jump", jump);
  f("changeTarget", changeTarget);
  f("pauseButton", pauseButton);
  f("joyStick", joyStick);
  f("skinData", skinData);
}

void GamePlayController::Awake() {
  SceneSingleton<GamePlayController>::Awake();
  const std::string& sceneName = scene().name();
  level = LevelOfSceneName(sceneName);
  if (levelText) levelText->SetText(sceneName);
  if (auto rig = camera::FindRig(scene())) {
    // Whatever the rig followed before is dropped, and blue, if set, becomes its sole target.
    // FlipCameraTarget later replaces this first entry instead of adding another.
    rig->ClearTargets();
    if (blue) rig->AddTarget(engine::Ref<engine::Transform>(&blue->transform()), 1.0f, 1.0f);
  }
}

void GamePlayController::Start() {
  WireControls();
  WireCamera();
  ShowControlled();
  if (LifeController* life = LifeController::Instance()) life->UpdateLife();
  if (MagneticController* magnet = MagneticController::Instance()) magnet->Init();
  _gameState = GameState::Playing;
  AnalyticsEvents::LogSkinUsed(UserDataController::GetSelectedSkin());
  AnalyticsEvents::LogLevelStart(level);
  RequestReviewIfDue();
}

void GamePlayController::WireControls() {
  const engine::Ref<GamePlayController> self(this);
  // Wraps a member handler in a closure that tests the Ref first, so a button that outlives the
  // controller calls nothing.
  auto call = [self](void (GamePlayController::*handler)()) {
    return [self, handler] {
      if (self) (self.get()->*handler)();
    };
  };
  if (moveLeft) {
    moveLeft->onEnter.AddListener(call(&GamePlayController::MoveLeft));
    moveLeft->onExit.AddListener(call(&GamePlayController::EndMoveLeft));
  }
  if (moveRight) {
    moveRight->onEnter.AddListener(call(&GamePlayController::MoveRight));
    moveRight->onExit.AddListener(call(&GamePlayController::EndMoveRight));
  }
  if (jump) jump->onClick.AddListener(call(&GamePlayController::Jump));
  if (changeTarget) {
    changeTarget->onClick.AddListener([self] {
      if (!self) return;
      self->SwitchCharacter();
      if (SoundGamePlayController* sound = SoundGamePlayController::Instance()) sound->PlayChangeTargetSound();
    });
  }
  if (pauseButton) pauseButton->onClick.AddListener(call(&GamePlayController::Pause));
  if (joyStick) {
    // No looking around while a cut-scene moves the camera; a drag refused at
    // its start is ignored to its end.
    joyStick->onPointerDown.AddListener([self] {
      if (!self || self->_inCinematic) return;
      self->_looking = true;
      if (MoveCamera* look = MoveCamera::Instance()) look->OnPointerDown();
    });
    joyStick->onPointerUp.AddListener([self] {
      // Tests _looking and not _inCinematic, so a drag begun before a cut-scene still passes its
      // release on to the camera.
      if (!self || !self->_looking) return;
      self->_looking = false;
      if (MoveCamera* look = MoveCamera::Instance()) look->OnPointerUp();
    });
    joyStick->onDrag = [self](engine::Vec2 input) {
      if (!self || !self->_looking) return;
      if (MoveCamera* look = MoveCamera::Instance()) look->OnDrag(input);
    };
  }
}

// The balls come unselected; the one under control at the start gets its
// marker, trail and the scene's audio listener, the controls its colour.
void GamePlayController::ShowControlled() {
  if (red) red->OnCharacterSelected(controlCharacter == red);
  if (blue) blue->OnCharacterSelected(controlCharacter == blue);
  // The first test matters when references are unset: an empty controlCharacter could otherwise
  // match an empty red and tint the controls.
  if (controlCharacter && controlCharacter == red) TintControls(kRedTint, redImg);
  if (controlCharacter && controlCharacter == blue) TintControls(kBlueTint, blueImg);
}

void GamePlayController::WireCamera() {
  MoveCamera* look = MoveCamera::Instance();
  if (!look) return;
  const engine::Ref<GamePlayController> self(this);
  // A camera move holds play through the game state alone; unlike a pause it leaves the time
  // scale, tweens and routines running. Its end goes through ResumePlay, so a ball still waiting
  // for its revive keeps the level held.
  look->onStartMove = [self] {
    if (!self) return;
    self->_gameState = GameState::Pause;
    self->StopControlled();
  };
  look->onEndMove = [self] {
    if (self) self->ResumePlay();
  };
}

void GamePlayController::RequestReviewIfDue() {
  const int64_t every = Config::SHOW_REVIEW_PER_LEVEL;
  if (every <= 0) return;  // no review cadence: never ask at a level start
  // C++ % truncates, so a negative difference that is a whole multiple qualifies too.
  const int64_t remainder = (static_cast<int64_t>(level) - Config::SHOW_REVIEW_AFTER_LEVEL) % every;
  // If the cadence were 5 and the starting level 3, levels 8 and 13 would qualify, and so would
  // level 3 itself, whose difference is 0.
  if (remainder == 0 && !UserDataController::IsRating()) RatingHelper::RequestReviewInfo(engine());
}

void GamePlayController::MoveLeft() {
  if (controlCharacter && Playing()) controlCharacter->MoveLeft(true);
}

void GamePlayController::MoveRight() {
  if (controlCharacter && Playing()) controlCharacter->MoveRight(true);
}

// Releases have no state guard: letting go always stops the ball.
void GamePlayController::EndMoveLeft() {
  if (controlCharacter) controlCharacter->MoveLeft(false);
}

void GamePlayController::EndMoveRight() {
  if (controlCharacter) controlCharacter->MoveRight(false);
}

void GamePlayController::Jump() {
  if (controlCharacter && Playing()) controlCharacter->Jump();
}

void GamePlayController::StopControlled() {
  if (controlCharacter) controlCharacter->CancelAllMove();
}

// Refused while the ball is jumping, outside play, or while the button still turns from the last
// switch. The hand is hidden even when the switch is refused.
void GamePlayController::SwitchCharacter() {
  if (hand) hand->SetActive(false);
  if (!controlCharacter || controlCharacter->IsJumping() || !Playing() || _changingCharacter) return;
  // Stopped before control passes on: if a direction button is still held, its release will reach
  // the new ball through EndMoveLeft or EndMoveRight, and the old one would keep rolling.
  controlCharacter->CancelAllMove();
  controlCharacter->OnCharacterSelected(false);
  if (controlCharacter == red) {
    controlCharacter = blue;
    TintControls(kBlueTint, blueImg);
  } else if (controlCharacter == blue) {
    controlCharacter = red;
    TintControls(kRedTint, redImg);
  }
  if (controlCharacter) controlCharacter->OnCharacterSelected(true);
  TurnSwitchButton();
  FlipCameraTarget();
}

void GamePlayController::TintControls(engine::Color colour, const engine::TextureRef& picture) {
  for (const auto& image : controlObject)
    if (image) image->color = colour;
  if (imgChangeCharacter) imgChangeCharacter->sprite = picture;
}

void GamePlayController::TurnSwitchButton() {
  _changingCharacter = true;
  const engine::Ref<GamePlayController> self(this);
  auto done = [self] {
    if (self) self->_changingCharacter = false;
  };
  // Without a picture there is no tween to clear _changingCharacter later, so it is cleared at
  // once; otherwise every further switch would be refused.
  if (!imgChangeCharacter) return done();
  engine()
      .tweens()
      .Rotate(imgChangeCharacter->transform(), 180.0f, kSwitchTurnTime, engine::RotateMode::LocalAxisAdd)
      .SetUpdate(true)
      .OnComplete(done);
}

// Goes by what the rig follows, not by controlCharacter: red is replaced by blue and blue by red.
// A first target that is neither ball stays as it is.
void GamePlayController::FlipCameraTarget() {
  auto rig = camera::FindRig(scene());
  if (!rig || rig->targets.empty() || !red || !blue) return;
  const engine::Transform* first = rig->targets.front().transform.get();
  if (first == &red->transform())
    rig->SetTargetTransform(0, engine::Ref<engine::Transform>(&blue->transform()));
  else if (first == &blue->transform())
    rig->SetTargetTransform(0, engine::Ref<engine::Transform>(&red->transform()));
}

// Each gate sets its flag and then runs its callback, and the test for both flags comes last, so
// whichever gate opens second starts Win. With one gate open, levels 2 to 5 show the hand instead.
void GamePlayController::OpenGate(const std::string& playerTag) {
  if (playerTag == "Red") {
    _isRedGateOpen = true;
    if (onOpenRed) onOpenRed();
  }
  if (playerTag == "Blue") {
    _isBlueGateOpen = true;
    if (onOpenBlue) onOpenBlue();
  }
  if (_isRedGateOpen && _isBlueGateOpen) {
    Win();
  } else if (level >= 2 && level <= 5 && hand) {
    hand->SetActive(true);
  }
}

// Only clears the flag. A Win already waiting out its delay does not look at the flags again and
// still completes.
void GamePlayController::CloseGate(const std::string& playerTag) {
  if (playerTag == "Red") _isRedGateOpen = false;
  if (playerTag == "Blue") _isBlueGateOpen = false;
}

engine::Task GamePlayController::Win() {
  // Set before the wait, so that presses are refused during the delay as well as after it.
  _gameState = GameState::End;
  StopControlled();
  co_await engine::WaitSeconds(kWinDelay);
  ForceWin();
}

void GamePlayController::ForceWin() {
  // Repeated here because the state may have changed during Win's delay, for instance through
  // ResumePlay when a revive finishes.
  _gameState = GameState::End;
  StopControlled();
  if (red) red->PlayWinAnim();
  if (blue) blue->PlayWinAnim();
  // Every Win() that found both exits open gets here, but the level pays out once.
  if (_winPaid) return;
  // Set before the payout, part of which may wait for the win sound, so a second call in that time
  // stops at the test above.
  _winPaid = true;
  AnalyticsEvents::LogLevelWin(level);
  PayAndGoOn();
}

void GamePlayController::PayAndGoOn() {
  const engine::Ref<GamePlayController> self(this);
  SoundGamePlayController* sound = SoundGamePlayController::Instance();
  // Runs next after the win sound, or at once when the scene has no sound controller, so leaving
  // the level never depends on one being there.
  auto afterSound = [sound](std::function<void()> next) {
    if (sound)
      sound->PlayWinSound(std::move(next));
    else
      next();
  };
  // Early wins skip the menu: finishing level 2 with the stored current level at 3 saves the coins
  // and progress after the sound and loads the next level directly. With the stored level at 4,
  // the same win goes through SetLevelWin at once and returns to the menu after the sound.
  if (level <= 2 && UserDataController::GetCurrentLevel() < 4) {
    afterSound([self] {
      if (!self) return;
      UserDataController::UpdateCoin(LevelCoins());
      // Progress is updated before GetCurrentLevel is read for the load below, so the level chosen
      // there takes this win into account.
      AnalyticsEvents::SerUserMaxLevel(UserDataController::UpdateLevel(self->level));
      UserDataController::ClearPreviousLevelData();
      LoadSceneController::LoadLevel(self->engine(), UserDataController::GetCurrentLevel());
    });
    return;
  }
  UserDataController::SetLevelWin(level, LevelCoins());
  afterSound([self] {
    if (self) LoadSceneController::LoadMenu(self->engine());
  });
}

// Each death waits for, and revives, its own ball: two balls dying close
// together both come back, and each spends a life.
engine::Task GamePlayController::CharacterDie(CharacterController& character) {
  const engine::Ref<CharacterController> ball(&character);
  // Listed before the wait, so a cut-scene or camera move that ends meanwhile cannot resume play
  // through ResumePlay. The test keeps a ball reported dead twice from being listed twice.
  if (!AwaitsRevive(character)) _awaitingRevive.push_back(ball);
  _gameState = GameState::Pause;
  StopControlled();
  co_await engine::WaitSeconds(kDieDelay);
  // Brought back meanwhile (the lose screen's extra life), or the loss is already on its way.
  if (!ball || !ball->IsDie() || _losing) co_return;
  // Read after the wait and not at the moment of death, so a life spent meanwhile on the other
  // ball is counted.
  if (UserDataController::GetTotalLife() <= 0) {
    Lose();
    co_return;
  }
  if (LifeController* life = LifeController::Instance()) {
    life->Addlife(-1);
  } else {
    UserDataController::UpdateLife(-1);
  }
  Revive(*ball);
}

bool GamePlayController::AwaitsRevive(const CharacterController& character) const {
  return std::any_of(_awaitingRevive.begin(), _awaitingRevive.end(),
                     [&](const auto& ball) { return ball.get() == &character; });
}

// The lose screen's extra life brings back every ball that is down; with none
// down, the ball under control.
void GamePlayController::SetCharacterRevive() {
  // While this flag is set, CharacterDie gives up after its delay; clearing it lets later deaths
  // be handled again.
  _losing = false;
  // The balls are gathered in a separate list because the callback in Revive erases from
  // _awaitingRevive, which would invalidate a loop over it if it ran at once.
  std::vector<engine::Ref<CharacterController>> down;
  for (const auto& ball : _awaitingRevive)
    if (ball && ball->IsDie()) down.push_back(ball);
  if (down.empty() && controlCharacter) down.push_back(controlCharacter);
  for (const auto& ball : down)
    if (ball) Revive(*ball);
}

void GamePlayController::Revive(CharacterController& ball) {
  const engine::Ref<GamePlayController> self(this);
  // The ball leaves the list only when its revive calls back, so the level stays held until then.
  // With red and blue both down, red's callback still finds blue listed and the state stays Pause;
  // blue's callback then lets play go on, unless a cut-scene is running.
  ball.Revive([self, revived = engine::Ref<CharacterController>(&ball)] {
    if (!self) return;
    std::erase_if(self->_awaitingRevive, [&](const auto& b) { return !b || b == revived; });
    self->ResumePlay();
  });
}

// Play resumes when nothing holds the level any more: no ball waits for its
// revive and no cut-scene runs.
void GamePlayController::ResumePlay() {
  // A ball destroyed before its revive finished would otherwise hold the level for good.
  std::erase_if(_awaitingRevive, [](const auto& b) { return !b; });
  _gameState = _awaitingRevive.empty() && !_inCinematic ? GameState::Playing : GameState::Pause;
}

void GamePlayController::Lose() {
  // Raised at once, although the popup may wait for the lose sound. In between, another death ends
  // after its delay without spending a life, and losing the focus opens no pause popup.
  _losing = true;
  AnalyticsEvents::LogLevelLose(level);
  const engine::Ref<GamePlayController> self(this);
  auto show = [self] {
    if (!self) return;
    self->_gameState = GameState::End;
    self->StopControlled();
    self->LogicalPause();
    if (GamePlayPopupController* popups = GamePlayPopupController::Instance()) popups->ShowLosePopup();
  };
  if (SoundGamePlayController* sound = SoundGamePlayController::Instance())
    sound->PlayLoseSound(show);
  else
    show();
}

void GamePlayController::Pause() {
  _gameState = GameState::Pause;
  LogicalPause();
  if (GamePlayPopupController* popups = GamePlayPopupController::Instance()) popups->ShowPausePopup();
}

// Over a cut-scene the pause stops the cut-scene too, and going on resumes
// into it: the level stays frozen and the cut-scene's end releases it.
void GamePlayController::TogglePause() {
  if (_gameState != GameState::Pause) return Pause();
  if (_inCinematic) return ResumeIntoCinematic();
  LogicalResume();
  ResumePlay();
}

void GamePlayController::LogicalPause() {
  auto& e = engine();
  e.time().SetTimeScale(0.0f);
  std::vector<engine::TweenControl> tweens = e.tweens().PauseAll();
  std::vector<engine::RoutineHandle> routines = e.routines().PauseAll();
  // Outside a cut-scene the handles are not needed, since LogicalResume restarts everything.
  if (!_inCinematic) return;
  // What still ran was the cut-scene's own.
  _cinematicTweens.insert(_cinematicTweens.end(), tweens.begin(), tweens.end());
  // Appended, not assigned: a second pause in a row may find nothing running, and assigning its
  // empty result would lose the handles kept by the first.
  _cinematicRoutines.insert(_cinematicRoutines.end(), routines.begin(), routines.end());
}

void GamePlayController::LogicalResume() {
  auto& e = engine();
  e.time().SetTimeScale(1.0f);
  e.tweens().PlayAll();
  e.routines().ResumeAll();
  // Everything the kept handles refer to has just been restarted, so they must not be played again
  // by a later ResumeIntoCinematic.
  _cinematicTweens.clear();
  _cinematicRoutines.clear();
}

// Restarts only what LogicalPause recorded during the cut-scene. The time scale stays at 0 and the
// level's own tweens and routines stay stopped until PauseForCinematic(false) releases them.
void GamePlayController::ResumeIntoCinematic() {
  auto& e = engine();
  e.tweens().Play(_cinematicTweens);
  e.routines().Resume(_cinematicRoutines);
  _cinematicTweens.clear();
  _cinematicRoutines.clear();
}

void GamePlayController::PauseForCinematic(bool isPause) {
  if (isPause) {
    _gameState = GameState::Pause;
    StopControlled();
    // Frozen once: a second call (two touches of the plate) must not stop what
    // the cut-scene has started since.
    if (_inCinematic) return;
    LogicalPause();  // before _inCinematic is set: what it stops is the level's, not the cut-scene's
    _inCinematic = true;
  } else {
    // Cleared before ResumePlay reads it; in the other order the state would stay Pause after the
    // cut-scene.
    _inCinematic = false;
    LogicalResume();
    ResumePlay();
  }
}

// Both balls are told, not just the one under control, so a later switch needs no update of its
// own.
void GamePlayController::MagnetCallback(bool active) {
  _magnetActive = active;
  if (red) red->ActiveMagnetic(active);
  if (blue) blue->ActiveMagnetic(active);
}

void GamePlayController::OnApplicationFocus(bool hasFocus) {
  SoundGamePlayController* sound = SoundGamePlayController::Instance();
  if (hasFocus) {
    // Resumes only music that this method held. The level itself stays paused when the focus
    // returns.
    if (_musicHeldForFocus && sound) sound->ResumeBgm();
    _musicHeldForFocus = false;
    return;
  }
  const GamePlayPopupController* popups = GamePlayPopupController::Instance();
  // No pause is added when the level has ended, a loss is on its way or a popup is already open.
  if (_gameState == GameState::End || _losing || (popups && popups->TopPopup())) return;
  Pause();
  if (sound) sound->Pause(true);
  _musicHeldForFocus = sound != nullptr;
}

void GamePlayController::UnlockAllLevel() {
  ++countClick;
  // The count is raised first and the comparison is strict: were kUnlockPresses 5, the sixth press
  // would be the first to unlock, and each later press would call ForceUpdateLevel again.
  if (countClick > kUnlockPresses) UserDataController::ForceUpdateLevel();
}
