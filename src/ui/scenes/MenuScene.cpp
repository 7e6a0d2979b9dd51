/*
 * Loads the player record, dresses the scene from it, then chooses between two popup sequences by
 * whether a won level is on record. The random ball loops start during set-up, and the win
 * sequence replaces them. Button handlers and sequences reach the popups through
 * MenuPopupController::Instance(), looked up at each use and skipped when absent. Scene references
 * are optional too: an unset one skips its own step.
 */
#include "ui/scenes/MenuScene.h"

#include "level/LoadSceneController.h"
#include "platform/app/Engine.h"
#include "platform/tasks/TaskWait.h"
#include "platform/ui/UiTween.h"
#include "player/CoinController.h"
#include "player/Config.h"
#include "player/LifeController.h"
#include "player/UserDataController.h"
#include "services/NetWorkHelper.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/popups/UiSounds.h"

void MenuScene::Fields(engine::data::FieldVisitor& f) {
  f("bottomRight", bottomRight);
  f("topRight", topRight);
  f("startButton", startButton);
  f("skinButton", skinButton);
  f("heartAdButton", heartAdButton);
  f("luckyButton", luckyButton);
  f("missionButton", missionButton);
  f("giftButton", giftButton);
  f("red", red);
  f("blue", blue);
  f("skinData", skinData);
  f("background", background);
  f("grade", grade);
  f("factoryBg", factoryBg);
  f("factoryGrade", factoryGrade);
}

void MenuScene::Start() {
  // Must come first: the backdrop, the ball skins and the popup choice below read the player's
  // data.
  UserDataController::LoadUserData();
  // Level 50 still keeps the scene's own pictures; level 51 is the first to swap them.
  if (UserDataController::GetCurrentLevel() > kForestLevels) {
    if (background) background->sprite = factoryBg;
    if (grade) grade->sprite = factoryGrade;
  }
  Initialization();
  // The win path needs both a stored record and its win mark; a lost level or no record takes the
  // other path.
  const auto last = UserDataController::GetLastLevelData();
  if (last && UserDataController::IsLastLevelWin())
    OpenPopupsAfterWin(last->lastLevelWin);
  else
    OpenPopupsWithoutWin();
}

void MenuScene::Initialization() {
  WireButtons();
  if (CoinController* coins = CoinController::Instance()) coins->UpdateCoin();
  if (LifeController* lives = LifeController::Instance()) lives->UpdateLife();
  UpdateBall();
}

void MenuScene::WireButtons() {
  const engine::Ref<MenuScene> self(this);
  const auto wire = [&self](engine::Ref<engine::ui::Button>& button, void (MenuScene::*press)()) {
    if (!button) return;
    // The listener holds a Ref and tests it at the press, so a press that outlives the scene does
    // nothing.
    button->onClick.AddListener([self, press] {
      if (self) (self.get()->*press)();
    });
  };
  wire(startButton, &MenuScene::OnStart);
  wire(skinButton, &MenuScene::OnSkin);
  wire(heartAdButton, &MenuScene::OnFreeHeart);
  wire(luckyButton, &MenuScene::OnLucky);
  wire(missionButton, &MenuScene::OnMission);
  wire(giftButton, &MenuScene::OnGift);
}

void MenuScene::OpenPopupsWithoutWin() {
  PlayBalls(&BallAnimationMenu::PlayRandomState);
  MenuPopupController* popups = MenuPopupController::Instance();
  if (!popups) return;
  const int level = UserDataController::GetCurrentLevel();
  if (UserDataController::IsSpinAvailable() && level > kSpinAfterLevel) popups->ShowSpinPopup();
  // firstTime is static, so it outlasts this scene object: coming back to the menu does not offer
  // the gift again. The win path below neither reads nor sets it.
  if (level > Config::SHOW_REWARD_AFTER_LEVEL && UserDataController::IsDailyRewardAvailable() && !firstTime) {
    firstTime = true;
    popups->ShowDailyGiftPopup();
  }
}

// Each popup opens over the ones before it.
void MenuScene::OpenPopupsAfterWin(int lastLevelWin) {
  const std::optional<std::string> levelSkin = FindLevelSkin(lastLevelWin);
  FadeBottomRight(0.0f);
  // Replaces the random loops that UpdateBall started during Initialization.
  PlayBalls(&BallAnimationMenu::PlayWin);
  MenuPopupController* popups = MenuPopupController::Instance();
  if (!popups) return;
  popups->ShowWinPopup();
  // Still the level before the win: the win popup counts it half a second later.
  const int level = UserDataController::GetCurrentLevel();
  // With the level not yet counted, a first win of level 4 still reads 4 here and offers no spin;
  // a first win of level 5 does.
  if (UserDataController::IsSpinAvailable() && level > kSpinAfterLevel) popups->ShowSpinPopup();
  if (UserDataController::IsDemoSkin()) popups->ShowSkinExpired();
  if (levelSkin) popups->ShowCongratsPopup(*levelSkin);
  if (level == Config::SHOW_REVIEW_AFTER_LEVEL) popups->ShowRatingPopup();
  // These two compare the level just won, not the player's progress, so they follow the level that
  // was played.
  if (lastLevelWin == Config::SHOW_REWARD_AFTER_LEVEL) popups->ShowDailyGiftPopup();
  if (lastLevelWin == Config::SHOW_GIFT_AFTER_LEVEL) popups->ShowGiftPopup();
}

// Returns a copy of the name, so the caller keeps no pointer into the skin asset. Empty when no
// asset is set or no skin belongs to that level.
std::optional<std::string> MenuScene::FindLevelSkin(int level) const {
  const SkinInfo* skin = skinData ? skinData->FindLevelSkin(level) : nullptr;
  if (!skin) return std::nullopt;
  return skin->skinName;
}

void MenuScene::ShowBottomRight() { FadeBottomRight(1.0f); }

void MenuScene::ShowTopRight(bool isShow) {
  if (topRight) topRight->gameObject().SetActive(isShow);
}

void MenuScene::FadeBottomRight(float alpha) {
  if (bottomRight) engine::ui::UiTween::Fade(*bottomRight, alpha, kFadeDuration).SetEase(engine::Ease::Linear);
}

void MenuScene::UpdateBall() {
  const std::string skin = UserDataController::GetSelectedSkin();
  // Each skin has one variant per ball: a selected skin "a" puts "a_1" on red and "a_2" on blue.
  if (red) red->ApplySkin(skin + "_1");
  if (blue) blue->ApplySkin(skin + "_2");
  // Applying a skin gives a fresh animation state, so the loops have to be started again after it.
  PlayBalls(&BallAnimationMenu::PlayRandomState);
}

// Takes the method to run, so both balls get the same kind of animation and the null checks stay
// in one place.
void MenuScene::PlayBalls(void (BallAnimationMenu::*play)()) {
  if (red) (red.get()->*play)();
  if (blue) (blue.get()->*play)();
}

// Past the last shipped level there is nothing new to play: the level select
// offers the levels there are instead.
void MenuScene::OnStart() {
  UiSounds::PlayClick();
  MenuPopupController* popups = MenuPopupController::Instance();
  // The level select is used only if its popup is really there; otherwise the press falls through
  // to StartLevel.
  if (UserDataController::GetCurrentLevel() > LoadSceneController::LastLevel(engine()) && popups &&
      popups->missionPopup) {
    popups->ShowMissionPopup();
    return;
  }
  StartLevel();
}

engine::Task MenuScene::StartLevel() {
  co_await engine::WaitSeconds(kStartDelay);
  // The level is read after the wait, so it is the one current at loading time, not at the press.
  LoadSceneController::LoadLevel(engine(), UserDataController::GetCurrentLevel());
}

void MenuScene::OnSkin() {
  UiSounds::PlayClick();
  if (MenuPopupController* popups = MenuPopupController::Instance()) popups->ShowSkinPopup();
}

void MenuScene::OnFreeHeart() {
  UiSounds::PlayClick();
  // The callback captures nothing and looks the controller up when the ad reports back, so a
  // result that finds no popups is dropped. An ad that was not earned shows nothing.
  NetWorkHelper::ShowRewardedAdInMenu(kFreeHeartPlacement, {}, {}, [](bool earned) {
    MenuPopupController* popups = MenuPopupController::Instance();
    if (earned && popups) popups->ShowPurchaseSuccess(PurchaseType::FreeLife, kFreeHeartLives, {});
  });
}

void MenuScene::OnLucky() {
  UiSounds::PlayClick();
  if (MenuPopupController* popups = MenuPopupController::Instance()) popups->ShowSpinPopup();
}

void MenuScene::OnMission() {
  UiSounds::PlayClick();
  if (MenuPopupController* popups = MenuPopupController::Instance()) popups->ShowMissionPopup();
}

void MenuScene::OnGift() {
  UiSounds::PlayClick();
  if (MenuPopupController* popups = MenuPopupController::Instance()) popups->ShowGiftPopup();
}
