#include "rewards/GiftPopup.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/app/Engine.h"
#include "platform/object/WeakCall.h"
#include "player/UserDataController.h"
#include "ui/popups/ContainerZoom.h"
#include "ui/popups/PopupButtons.h"

void GiftPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("backButton", backButton);
  f("giftItems", giftItems);
  f("giftData", giftData);
}

void GiftPopup::Initialized() {
  Register();
  std::vector<int> chosen = UserDataController::GetGiftList();
  const bool firstOpen = chosen.empty();
  if (firstOpen) {
    chosen = Choose();
    UserDataController::SetGiftList(chosen);
  }
  SetUp(chosen, firstOpen);
  if (firstOpen) OpenDoorsInTurn();
}

void GiftPopup::Register() {
  if (_isInit) return;
  _isInit = true;
  ContainerZoom::Register(*this, container);
  PopupButtons::CloseOnClick(*this, backButton);
}

// The catalogue ordered by a fresh random key per entry (equal keys keep
// their order), the first five, as positions in the catalogue.
std::vector<int> GiftPopup::Choose() {
  if (!giftData) return {};
  std::vector<std::pair<uint32_t, int>> keyed;
  for (size_t i = 0; i < giftData->giftList.size(); ++i)
    keyed.emplace_back(engine().random().NextU32(), static_cast<int>(i));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> chosen;
  for (size_t i = 0; i < keyed.size() && i < GiftData::kBoxes; ++i) chosen.push_back(keyed[i].second);
  return chosen;
}

// A stored position the catalogue no longer holds leaves its box as it was.
void GiftPopup::SetUp(const std::vector<int>& chosen, bool firstOpen) {
  if (!giftData) return;
  for (size_t i = 0; i < giftItems.size() && i < chosen.size(); ++i) {
    const int at = chosen[i];
    if (!giftItems[i] || at < 0 || at >= static_cast<int>(giftData->giftList.size())) continue;
    giftItems[i]->Init(giftData->giftList[static_cast<size_t>(at)], firstOpen);
  }
}

// An integer from -1 to 4 over 3 s after 1 s, in-quad: each box opens as it is
// reached, faster towards the end.
void GiftPopup::OpenDoorsInTurn() {
  _doors.Kill();
  _openedUpTo = -1;
  const int last = static_cast<int>(giftItems.size()) - 1;
  _doors = engine().tweens()
               .To<int>(
                   *this, [this] { return _openedUpTo; },
                   [this](int reached) {
                     while (_openedUpTo < reached) {
                       ++_openedUpTo;
                       if (_openedUpTo < static_cast<int>(giftItems.size()) && giftItems[_openedUpTo])
                         giftItems[_openedUpTo]->OpenDoor();
                     }
                   },
                   last, kDoorsDuration)
               .SetDelay(kDoorsDelay)
               .SetEase(engine::Ease::InQuad);
}
