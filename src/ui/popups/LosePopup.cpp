/*
 * Runs the lose screen as a timed sequence: Init resets the view, the end of the opening animation
 * starts CountDown, and its last tick hands over to ShowLost, which unlocks the replay. The
 * buttons lead out to the menu, to the same level again, or through a rewarded ad to Revive. Init
 * must run before each opening, because the previous one leaves the replay enabled and the lost
 * content visible. Listeners and the countdown hook are registered once and reused.
 */
#include "ui/popups/LosePopup.h"

#include <string>

#include "level/GamePlayController.h"
#include "level/LoadSceneController.h"
#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/WeakCall.h"
#include "platform/tasks/TaskWait.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "player/Config.h"
#include "player/LifeController.h"
#include "player/UserDataController.h"
#include "services/NetWorkHelper.h"
#include "sound/SoundGamePlayController.h"
#include "ui/popups/ContainerZoom.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"

namespace {

constexpr float kSpentAlpha = 0.5f;

void FadeGroup(engine::ui::CanvasGroup* group, float alpha) {
  // SetUpdate(true) puts the fade on unscaled time; on scaled time it would stand still over the
  // frozen level.
  if (group)
    engine::ui::UiTween::Fade(*group, alpha, LosePopup::kFadeDuration).SetEase(engine::Ease::Linear).SetUpdate(true);
}

void ResumeLevel() {
  if (GamePlayController* level = GamePlayController::Instance()) level->LogicalResume();
}

}  // namespace

void LosePopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("closeButton", closeButton);
  f("replayButton", replayButton);
  f("addLifeButton", addLifeButton);
  f("countTimeObject", countTimeObject);
  f("loseObject", loseObject);
  f("countDownText", countDownText);
  f("addLifeText", addLifeText);
}

engine::ui::Image* LosePopup::ReplayImage() const {
  // The image is looked up on the replay button's own object, so callers must expect null both
  // without a button and without an image on it.
  return replayButton ? replayButton->GetComponent<engine::ui::Image>() : nullptr;
}

void LosePopup::Init() {
  Register();
  // CountDown reads this only once the opening animation has ended, so it has to be set before the
  // popup opens.
  _remainTime = CountDownTime;
  if (engine::ui::Image* image = ReplayImage()) image->color = engine::Color(1.0f, 1.0f, 1.0f, kSpentAlpha);
  if (replayButton) replayButton->SetInteractable(false);
  if (countTimeObject) countTimeObject->alpha = 0.0f;
  if (loseObject) loseObject->alpha = 0.0f;
  if (addLifeText) addLifeText->SetText("+" + std::to_string(Config::REWARDED_FREE_LIFE));
}

void LosePopup::Register() {
  if (_isInit) return;
  _isInit = true;
  ContainerZoom::Register(*this, container);
  // Assigned once but called after each opening animation, so the count does not run while the
  // popup is still growing.
  openCompleteAction = engine::WeakCall(*this, &LosePopup::CountDown);
  const auto onClick = [this](const engine::Ref<engine::ui::Button>& button, void (LosePopup::*step)()) {
    PopupButtons::OnClick<LosePopup>(*this, button, [step](LosePopup& popup) {
      UiSounds::PlayClick();
      (popup.*step)();
    });
  };
  onClick(closeButton, &LosePopup::GoHome);
  onClick(replayButton, &LosePopup::Replay);
  onClick(addLifeButton, &LosePopup::AddLife);
}

engine::Task LosePopup::CountDown() {
  FadeGroup(countTimeObject.get(), 1.0f);
  // Zero is shown for a full second too: starting from 3 the text reads 3, 2, 1, 0 and ShowLost
  // follows after about four seconds.
  for (int i = _remainTime; i >= 0; --i) {
    if (countDownText) countDownText->SetFormat("{0}", i);
    co_await engine::WaitUnscaledSeconds(1.0);
  }
  ShowLost();
}

void LosePopup::ShowLost() {
  FadeGroup(countTimeObject.get(), 0.0f);
  FadeGroup(loseObject.get(), 1.0f);
  // Undoes the lock set by Init; the image then fades from half to full opacity to show that the
  // button works.
  if (replayButton) replayButton->SetInteractable(true);
  if (engine::ui::Image* image = ReplayImage())
    engine::ui::UiTween::Fade(*image, 1.0f, kReplayFadeDuration).SetEase(engine::Ease::Linear).SetUpdate(true);
}

void LosePopup::GoHome() { Home(); }

// The popup stays open: the menu replaces the scene.
engine::Task LosePopup::Home() {
  co_await engine::WaitRealSeconds(kHomeDelay);
  ResumeLevel();
  LoadSceneController::LoadMenu(engine());
}

void LosePopup::Replay() {
  GamePlayController* level = GamePlayController::Instance();
  if (!level) return;
  // Resumed before the load, so the time scale is not still 0 when the level starts again.
  level->LogicalResume();
  LoadSceneController::LoadLevel(engine(), level->level);
}

void LosePopup::AddLife() {
  // The weak call drops the ad's answer if the popup is gone by then. A false result changes
  // nothing and leaves the popup as it is.
  NetWorkHelper::ShowRewardedAdInGame(kAddLifePlacement, {}, {}, engine::WeakCall(*this, [](LosePopup& self, bool result) {
    if (result) self.Revive();
  }));
}

void LosePopup::Revive() {
  ResumeLevel();
  // Just one of the two paths adds the lives: the controller when the scene has one, otherwise the
  // user data directly. Calling both would risk granting the reward twice.
  if (LifeController* lives = LifeController::Instance())
    lives->Addlife(Config::REWARDED_FREE_LIFE);
  else
    UserDataController::UpdateLife(Config::REWARDED_FREE_LIFE);
  if (GamePlayController* level = GamePlayController::Instance()) level->SetCharacterRevive();
  if (SoundGamePlayController* sound = SoundGamePlayController::Instance()) sound->ResumeBgm();
  Close();
}
