/*
 * Sells the tab's locked skins at random for coins. Init prepares the price and lets SkinBoard
 * build and highlight the items; a press on the button goes through Unlock, which checks the
 * coins, to the RandomPick task. That task spans several waits, so it works from its own copies of
 * the locked list and the price, while _isPicking turns further presses away.
 */
#include "rewards/PurchaseSkinTab.h"

#include <string>

#include "platform/app/Engine.h"
#include "platform/object/WeakCall.h"
#include "platform/tasks/TaskWait.h"
#include "player/CoinController.h"
#include "player/UserDataController.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/popups/UiSounds.h"

void PurchaseSkinTab::Fields(engine::data::FieldVisitor& f) {
  SkinBoard::Fields(f);
  f("unlockButton", unlockButton);
  f("coinValue", coinValue);
  f("baseValue", baseValue);
  f("increaseValue", increaseValue);
}

void PurchaseSkinTab::Init(::SkinPopup& popup, const SkinData& data, const engine::data::Prefab& itemTemplate) {
  Register();
  baseValue = data.baseCoinValue;
  increaseValue = data.increaseValue;
  UpdateValue();
  // Hidden before the base Init, whose first highlight may show the button again through
  // OnToggleOn.
  SetShown(unlockButton, false);
  SkinBoard::Init(popup, data, itemTemplate);
  // Has to follow the base Init: LockedSkins reads _skinInfos, which SpawnSkinItem fills during
  // that call.
  InitValue();
}

void PurchaseSkinTab::Register() {
  if (_isInit) return;
  _isInit = true;
  if (unlockButton) unlockButton->onClick.AddListener(*this, [this] { Unlock(); });
}

void PurchaseSkinTab::SpawnSkinItem(const SkinData& data, const engine::data::Prefab& itemTemplate) {
  _skinInfos = data.SkinsIn(LocationType::Purchase);
  SpawnItems(data, itemTemplate, LocationType::Purchase);
}

void PurchaseSkinTab::UpdateValue() {
  // With a base of 100 and an increase of 50, two skins bought make the next one cost 200.
  _currentValue = SkinData::PriceAfter(baseValue, increaseValue, UserDataController::GetBoughSkinNumber());
  if (coinValue) coinValue->SetText(std::to_string(_currentValue));
}

void PurchaseSkinTab::InitValue() {
  _isUnlockAll = LockedSkins().empty();
  if (_isUnlockAll) SetShown(unlockButton, false);
}

void PurchaseSkinTab::OnToggleOn(SkinItem& item) {
  SkinBoard::OnToggleOn(item);
  SetShown(unlockButton, !item.IsUnlock() && !_isUnlockAll);
}

std::vector<std::string> PurchaseSkinTab::LockedSkins() const {
  std::vector<std::string> locked;
  // Ownership is asked afresh on every call, so a skin just bought drops out without a respawn.
  for (const SkinInfo& info : _skinInfos)
    if (!UserDataController::IsSkinUnlock(info.skinName)) locked.push_back(info.skinName);
  return locked;
}

void PurchaseSkinTab::Unlock() {
  UiSounds::PlayClick();
  // A second press during the shuffle would buy (and charge) a second time.
  if (_isPicking) return;
  if (UserDataController::GetCurrentCoin() < _currentValue) {
    // Unlock itself is the callback, so a retry from the popup passes the picking and coin checks
    // again.
    if (MenuPopupController* popups = MenuPopupController::Instance())
      popups->ShowNotEnoughCoinPopup(engine::WeakCall(*this, &PurchaseSkinTab::Unlock));
    return;
  }
  RandomPick();
}

int PurchaseSkinTab::RandomIndex(size_t count) { return engine().random().Range(0, static_cast<int>(count)); }

engine::Task PurchaseSkinTab::RandomPick() {
  const std::vector<std::string> locked = LockedSkins();
  if (locked.empty()) co_return;
  // Set before the first wait, so a press during the shuffle already sees it; the early return
  // above leaves it clear.
  _isPicking = true;
  const int64_t price = _currentValue;  // the price shown, whatever happens to the tab meanwhile
  // A single locked skin leaves nothing to shuffle and is bought at once. Otherwise 10 steps of
  // 0.25 seconds take 2.5 seconds.
  if (locked.size() >= 2) {
    for (int step = 0; step < kShuffleSteps; ++step) {
      if (SkinItem* item = FindItem(locked[static_cast<size_t>(RandomIndex(locked.size()))]))
        if (item->toggle) item->toggle->SetIsOn(true);
      co_await engine::WaitUnscaledSeconds(kShuffleStep);
    }
  }
  // The purchase is a fresh draw, so the last skin highlighted by the shuffle need not be the one
  // bought.
  const std::string picked = locked[static_cast<size_t>(RandomIndex(locked.size()))];
  UserDataController::BoughtSkin(picked);
  if (SkinItem* item = FindItem(picked))
    Buy(*item);
  else
    UserDataController::UpdateSelectedSkin(picked);
  // Covers the case where the picked skin has no item and a shuffled, still locked one stays
  // highlighted.
  SetShown(unlockButton, false);
  co_await engine::WaitUnscaledSeconds(kShuffleStep);
  if (MenuPopupController* popups = MenuPopupController::Instance()) popups->ShowUnlockSkinsPopup({picked}, {});
  CoinController::Spend(price);
  UpdateValue();
  InitValue();
  _isPicking = false;
}

void PurchaseSkinTab::Buy(SkinItem& item) {
  ShowChosen(item);
  TurnOn(item);
}
