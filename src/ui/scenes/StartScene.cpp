/*
 * Runs the opening as a chain: icon drop (1 s), title fade (2 s), hold (2 s), then the menu, with
 * the jingle on its own timer beside it. A press can cut the chain short, so both ways out meet in
 * LeaveForMenu.
 */
#include "ui/scenes/StartScene.h"

#include "level/LoadSceneController.h"
#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/tasks/TaskWait.h"
#include "platform/ui/UiTween.h"
#include "player/UserDataController.h"

void StartScene::Fields(engine::data::FieldVisitor& f) {
  f("icon", icon);
  f("text", text);
  f("source", source);
  f("skinData", skinData);
}

// Sets the opening pose before Start begins the tweens: icon at its upper position, title fully
// transparent.
void StartScene::Awake() {
  if (icon) icon->transform().SetLocalPosition({0.0f, kIconStartY, 0.0f});
  if (text) text->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
}

void StartScene::Start() {
  engine().time().SetTargetFrameRate(kTargetFrameRate);
  UserDataController::LoadUserData();
  // From here on Update accepts a press.
  _recordLoaded = true;
  // Not awaited: the jingle waits its 0.45 s while the icon is already dropping.
  PlayJingle();
  // A missing piece only skips its own step: the menu still opens.
  if (!icon) {
    ShowTitle();
    return;
  }
  const engine::Ref<StartScene> self(this);
  engine()
      .tweens()
      .LocalMoveY(icon->transform(), kIconEndY, kIconDrop)
      .SetEase(engine::Ease::OutQuart)
      .OnComplete([self] {
        if (self) self->ShowTitle();
      });
}

void StartScene::ShowTitle() {
  if (!text) {
    OpenMenu();
    return;
  }
  const engine::Ref<StartScene> self(this);
  engine::ui::UiTween::Fade(*text, 1.0f, kTitleFade).SetEase(engine::Ease::InCubic).OnComplete([self] {
    if (self) self->OpenMenu();
  });
}

void StartScene::Update() {
  if (_recordLoaded && engine::Input(engine()).state().AnyPressThisFrame()) LeaveForMenu();
}

void StartScene::LeaveForMenu() {
  // A press during the hold leaves first; the timer then ends here instead of loading the menu
  // twice.
  if (_leaving) return;
  _leaving = true;
  LoadSceneController::LoadMenu(engine());
}

engine::Task StartScene::OpenMenu() {
  co_await engine::WaitSeconds(kTitleHold);
  LeaveForMenu();
}

engine::Task StartScene::PlayJingle() {
  co_await engine::WaitSeconds(kJingleDelay);
  if (source) source->PlaySound();
}
