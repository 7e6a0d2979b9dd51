/*
 * Lets the player change the sound settings or leave a paused level. Init registers the listeners
 * first and then replays the stored switches through them, so settings and toggles agree at each
 * opening. Closing resumes the level through a wrapped close action, whereas Restart and Home
 * resume it directly and change the scene. Skip waits for a rewarded ad and then records a win,
 * which leads to the menu or the next level depending on the level number.
 */
#include "ui/popups/PausePopup.h"

#include <functional>
#include <utility>

#include "level/CoinCollector.h"
#include "level/GamePlayController.h"
#include "level/GameState.h"
#include "level/LoadSceneController.h"
#include "ui/popups/GamePlayPopupController.h"
#include "platform/object/Transform.h"
#include "platform/object/WeakCall.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "player/UserDataController.h"
#include "services/AnalyticsEvents.h"
#include "services/NetWorkHelper.h"
#include "sound/SoundGamePlayController.h"
#include "sound/SoundManager.h"
#include "ui/popups/ContainerZoom.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"

namespace {

// The popup only opens over a paused level; a level already running is left alone.
void LeavePause() {
  GamePlayController* level = GamePlayController::Instance();
  // TogglePause flips the state, so without this check a second call, such as a Close after the
  // level was resumed, would pause it again.
  if (level && level->gameState() == GameState::Pause) level->TogglePause();
}

// Counts as 0 in a scene without a collector, so a win can still be recorded.
int64_t CollectedCoins() { return CoinCollector::Instance() ? CoinCollector::Instance()->total : 0; }

}  // namespace

void PausePopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("sound", sound);
  f("music", music);
  f("vibrate", vibrate);
  f("closeButton", closeButton);
  f("continueButton", continueButton);
  f("homeButton", homeButton);
  f("restartButton", restartButton);
  f("skipButton", skipButton);
  f("howToPlayButton", howToPlayButton);
}

void PausePopup::Init() {
  // Must precede the announcements: on the first opening the toggles would otherwise have none of
  // this popup's listeners to apply the stored values.
  Register();
  Announce(sound.get(), SoundManager::IsSoundSfx());
  Announce(music.get(), SoundManager::IsSoundBgm());
}

void PausePopup::Announce(engine::ui::Toggle* toggle, bool isOn) {
  if (!toggle) return;
  _announcing = true;
  // Set silently and then invoked by hand, so the listeners run exactly once even if the toggle
  // already had this value. The flag around it mutes the click sound.
  toggle->SetIsOnWithoutNotify(isOn);
  toggle->onValueChanged.Invoke(toggle->isOn());
  _announcing = false;
}

void PausePopup::Register() {
  if (_isInit) return;
  _isInit = true;
  // Runs before closeAction is wrapped, so the wrapper takes over the zoom's closing. The
  // once-only flag also matters here: another pass would wrap again.
  ContainerZoom::Register(*this, container);
  // Resumes as the closing starts; the popup finishes shrinking on unscaled time.
  closeAction = [zoomOut = std::move(closeAction)] {
    if (zoomOut) zoomOut();
    LeavePause();
  };
  RegisterToggles();
  RegisterButtons();
}

void PausePopup::RegisterToggles() {
  const engine::Ref<PausePopup> self(this);
  const auto listen = [self](const engine::Ref<engine::ui::Toggle>& toggle, std::function<void(bool)> apply) {
    if (!toggle) return;
    toggle->onValueChanged.AddListener([self, apply = std::move(apply)](bool isOn) {
      // Applied before the click sound, so the click is played under the new setting. The toggle
      // without an apply function goes straight to the sound.
      if (apply) apply(isOn);
      if (self && !self->_announcing) UiSounds::PlayClick();
    });
  };
  listen(sound, &SoundManager::SetSoundSfx);
  listen(music, &SoundManager::SetSoundBgm);
  listen(vibrate, {});
}

void PausePopup::RegisterButtons() {
  const auto onClick = [this](const engine::Ref<engine::ui::Button>& button, void (PausePopup::*step)()) {
    PopupButtons::OnClick<PausePopup>(*this, button, [step](PausePopup& popup) {
      UiSounds::PlayClick();
      (popup.*step)();
    });
  };
  onClick(closeButton, &BasePopup::Close);
  onClick(continueButton, &BasePopup::Close);
  onClick(restartButton, &PausePopup::Restart);
  onClick(homeButton, &PausePopup::Home);
  onClick(skipButton, &PausePopup::Skip);
  onClick(howToPlayButton, &PausePopup::HowToPlay);
}

void PausePopup::HowToPlay() {
  if (GamePlayPopupController* popups = GamePlayPopupController::Instance()) popups->ShowHowToPlayPopup();
}

void PausePopup::Restart() {
  GamePlayController* level = GamePlayController::Instance();
  if (!level) return;
  // The level is resumed before loading, and the abandoned attempt is logged as a loss.
  LeavePause();
  AnalyticsEvents::LogLevelLose(level->level);
  LoadSceneController::LoadLevel(engine(), level->level);
}

void PausePopup::Home() {
  LeavePause();
  LoadSceneController::LoadMenu(engine());
}

void PausePopup::Skip() {
  NetWorkHelper::ShowRewardedAdInGame(kSkipPlacement, {}, {}, engine::WeakCall(*this, [](PausePopup& self, bool result) {
    if (!result) return;
    // The win is handled before closing starts. If the ad gives no reward, the popup stays open
    // and the level stays as it was.
    self.ForceWin();
    self.Close();
  }));
}

void PausePopup::ForceWin() {
  GamePlayController* level = GamePlayController::Instance();
  if (!level) return;
  // Copied because the continuation may run after the win sound and should not depend on the
  // controller then.
  const int won = level->level;
  AnalyticsEvents::LogLevelWin(won);
  // With the limit at 2, skipping level 2 goes on to the next level, while skipping level 3 saves
  // the win with its coins and returns to the menu.
  if (won > kLastDirectLevel) {
    UserDataController::SetLevelWin(won, CollectedCoins());
    LoadSceneController::LoadMenu(engine());
    return;
  }
  auto next = engine::WeakCall(*this, [won](PausePopup& self) {
    UserDataController::UpdateCoin(CollectedCoins());
    // The level is updated before GetCurrentLevel is read below, so the load uses the progress
    // just stored.
    AnalyticsEvents::SerUserMaxLevel(UserDataController::UpdateLevel(won));
    UserDataController::ClearPreviousLevelData();
    LoadSceneController::LoadLevel(self.engine(), UserDataController::GetCurrentLevel());
  });
  // The continuation is handed to the win sound; with no sound controller it runs at once, so
  // progress does not depend on audio.
  if (SoundGamePlayController* soundController = SoundGamePlayController::Instance())
    soundController->PlayWinSound(std::move(next));
  else
    next();
}
