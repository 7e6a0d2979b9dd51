/*
 * Shows the levels one page at a time on a fixed list of items: turning a page gives the same
 * items new level numbers and creates none. Opening and both arrows go through ShowPage, which
 * stores the page first, because InitListItem works out the numbers from the stored page.
 */
#include "rewards/MissionPopup.h"

#include <algorithm>

#include "level/LoadSceneController.h"
#include "platform/app/Engine.h"
#include "player/UserDataController.h"
#include "rewards/ButtonLook.h"
#include "ui/popups/ContainerZoom.h"
#include "ui/popups/PopupButtons.h"

void MissionPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("itemList", itemList);
  f("closeButton", closeButton);
  f("nextButton", nextButton);
  f("preButton", preButton);
}

void MissionPopup::Initialized() {
  Register();
  // Past the last shipped level the page of that level opens: there is
  // something to play on it. Past the last page, the last page.
  int level = UserDataController::GetCurrentLevel();
  if (const int shipped = LoadSceneController::LastLevel(engine()); shipped > 0 && level > shipped) level = shipped;
  // Levels count from 1, hence the minus 1: level 12 gives 11 / 12 = page 0, level 13 gives page
  // 1.
  ShowPage(std::clamp((level - 1) / kPageSize, 0, kLastPage));
}

void MissionPopup::Register() {
  // A second round of listeners would turn two pages per tap.
  if (_isInit) return;
  _isInit = true;
  ContainerZoom::Register(*this, container);
  PopupButtons::CloseOnClick(*this, closeButton);
  PopupButtons::OnClick(*this, nextButton, [](MissionPopup& p) { p.NextPage(); });
  PopupButtons::OnClick(*this, preButton, [](MissionPopup& p) { p.PreviousPage(); });
}

void MissionPopup::NextPage() {
  if (_currentPage < kLastPage) ShowPage(_currentPage + 1);
}

void MissionPopup::PreviousPage() {
  if (_currentPage > 0) ShowPage(_currentPage - 1);
}

void MissionPopup::ShowPage(int page) {
  _currentPage = page;
  ButtonLook::SetEnabled(preButton, page > 0);
  ButtonLook::SetEnabled(nextButton, page < kLastPage);
  InitListItem();
}

void MissionPopup::InitListItem() {
  // Slot 0 on page 2 gets 0 + 24 + 1 = level 25. An empty slot is skipped but still uses up its
  // number.
  for (size_t i = 0; i < itemList.size(); ++i)
    if (itemList[i]) itemList[i]->Init(static_cast<int>(i) + kPageSize * _currentPage + 1);
}
