/*
 * Offers a locked skin by the way it is earned. Each highlight hides the four way buttons, then
 * ShowWayOf shows at most one of them, chosen by the item's price type and the player's progress;
 * the base class handles the trial button. The buttons lead to the current level, the spin popup,
 * the daily gift popup, or a rewarded ad whose result unlocks the highlighted skin.
 */
#include "rewards/RescueSkinTab.h"

#include <string>

#include "level/LoadSceneController.h"
#include "platform/app/Engine.h"
#include "platform/object/WeakCall.h"
#include "platform/tasks/TaskWait.h"
#include "player/UserDataController.h"
#include "services/NetWorkHelper.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/popups/UiSounds.h"

void RescueSkinTab::Fields(engine::data::FieldVisitor& f) {
  SkinBoard::Fields(f);
  f("unlockByLevelButton", unlockByLevelButton);
  f("spinOnlyButton", spinOnlyButton);
  f("getItButton", getItButton);
  f("dailyGiftOnlyButton", dailyGiftOnlyButton);
  f("levelTxt", levelTxt);
}

void RescueSkinTab::Init(::SkinPopup& popup, const SkinData& data, const engine::data::Prefab& itemTemplate) {
  Register();
  // Comes before the base Init, because the highlight made there may show a way button that must
  // stay visible.
  HideWays();
  SetShown(tryNowButton, false);
  SkinBoard::Init(popup, data, itemTemplate);
}

void RescueSkinTab::Register() {
  if (_isInit) return;
  _isInit = true;
  // The button may be unset; the method pointer is captured by value because the listener outlives
  // this call.
  const auto wire = [this](engine::Ref<engine::ui::Button>& button, void (RescueSkinTab::*press)()) {
    if (button) button->onClick.AddListener(*this, [this, press] { (this->*press)(); });
  };
  wire(unlockByLevelButton, &RescueSkinTab::UnlockByLevel);
  wire(spinOnlyButton, &RescueSkinTab::SpinOnly);
  wire(dailyGiftOnlyButton, &RescueSkinTab::DailyGiftOnly);
  wire(getItButton, &RescueSkinTab::GetIt);
}

void RescueSkinTab::HideWays() {
  for (const auto* button : {&unlockByLevelButton, &spinOnlyButton, &getItButton, &dailyGiftOnlyButton})
    SetShown(*button, false);
}

void RescueSkinTab::OnToggleOn(SkinItem& item) {
  SkinBoard::OnToggleOn(item);
  HideWays();
  // The base call has already shown the trial button for a locked skin, so ShowWayOf starts from
  // that state.
  if (!item.IsUnlock()) ShowWayOf(item);
}

void RescueSkinTab::ShowWayOf(const SkinItem& item) {
  switch (item.priceType) {
    case UnlockSkinType::Spin:
    case UnlockSkinType::DailyGift:
      // A skin in unlock progress has its prize won, so the get-it ad replaces the button that
      // leads to the prize.
      if (UserDataController::IsInUnlockProgress(item.skinName))
        SetShown(getItButton, true);
      else
        SetShown(item.priceType == UnlockSkinType::Spin ? spinOnlyButton : dailyGiftOnlyButton, true);
      return;
    case UnlockSkinType::Level:
      // For a skin waiting for level 10, a player at level 9 sees "UNLOCK AT LV.10" and a player
      // at level 10 gets the get-it button.
      if (UserDataController::GetCurrentLevel() < item.priceValue) {
        SetShown(unlockByLevelButton, true);
        if (levelTxt) levelTxt->SetText(kUnlockAtLevel + std::to_string(item.priceValue));
      } else {
        // The base class has just shown the trial for this locked skin; here the get-it ad takes
        // its place.
        SetShown(tryNowButton, false);
        SetShown(getItButton, true);
      }
      return;
    default: return;  // the trial alone
  }
}

void RescueSkinTab::UnlockByLevel() {
  UiSounds::PlayClick();
  PlayCurrentLevel();
}

engine::Task RescueSkinTab::PlayCurrentLevel() {
  co_await engine::WaitSeconds(kPlayDelay);
  // The level is read after the delay, so it is the one current at loading time.
  LoadSceneController::LoadLevel(engine(), UserDataController::GetCurrentLevel());
}

void RescueSkinTab::SpinOnly() {
  UiSounds::PlayClick();
  if (MenuPopupController* popups = MenuPopupController::Instance()) popups->ShowSpinPopup();
}

void RescueSkinTab::DailyGiftOnly() {
  UiSounds::PlayClick();
  if (MenuPopupController* popups = MenuPopupController::Instance()) popups->ShowDailyGiftPopup();
}

void RescueSkinTab::GetIt() {
  UiSounds::PlayClick();
  NetWorkHelper::ShowRewardedAdInMenu(kGetItPlacement, {}, {}, engine::WeakCall(*this, &RescueSkinTab::OnGetItResult));
}

void RescueSkinTab::OnGetItResult(bool earned) {
  SkinItem* item = Item.get();
  // Without a reward, or with the item gone, nothing is unlocked.
  if (!earned || !item) return;
  // The unlock is recorded before the listeners run below, so they find the skin owned.
  UserDataController::UnlockSkin(item->skinName);
  ShowChosen(*item);
  // The toggle is normally on already, so its listeners are called directly to refresh the tab.
  if (item->toggle) item->toggle->onValueChanged.Invoke(true);
  if (MenuPopupController* popups = MenuPopupController::Instance())
    popups->ShowUnlockSkinsPopup({item->skinName}, {});
}
