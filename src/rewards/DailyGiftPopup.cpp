/*
 * Works out the state of each day from the player record and hands it to the cells and the day 7
 * panel. Initialized first wires the close button and zoom once through Register, then fills the
 * cells again on each call.
 */
#include "rewards/DailyGiftPopup.h"

#include <algorithm>

#include "player/UserDataController.h"
#include "ui/popups/ContainerZoom.h"
#include "ui/popups/PopupButtons.h"

void DailyGiftPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("dailyGiftItems", dailyGiftItems);
  f("day7", day7);
  f("backButton", backButton);
  f("data", data);
}

void DailyGiftPopup::Initialized() {
  Register();
  const std::vector<int>& collected = UserDataController::GetDailyRewardReceivedDay();
  const int day = UserDataController::GetDailyReward();
  const auto claimed = [&collected](int n) { return std::find(collected.begin(), collected.end(), n) != collected.end(); };
  const auto statusOf = [&](int n) {
    // With day 3 and days 1 and 2 collected, 1 and 2 are Claimed, 3 is Ready and 4 onward Wait.
    if (day < n) return DailyGiftStatus::Wait;
    return claimed(n) ? DailyGiftStatus::Claimed : DailyGiftStatus::Ready;
  };
  // A missing asset or a short list gives a day without gifts instead of reading past the end.
  const auto dayData = [this](size_t i) { return data && i < data->data.size() ? data->data[i] : DailyGift{}; };
  for (size_t i = 0; i < dailyGiftItems.size(); ++i)
    if (dailyGiftItems[i]) dailyGiftItems[i]->Init(dayData(i), statusOf(static_cast<int>(i) + 1), static_cast<int>(i) + 1, {});
  if (day7) day7->Init(dayData(Day7::kDay - 1), statusOf(Day7::kDay), {});
}

void DailyGiftPopup::Register() {
  if (_isInit) return;
  _isInit = true;
  ContainerZoom::Register(*this, container);
  PopupButtons::CloseOnClick(*this, backButton);
}
