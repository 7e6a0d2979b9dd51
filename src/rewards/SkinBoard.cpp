/*
 * Builds one tab of the skin popup and reacts to its highlights. Init spawns the items through the
 * virtual SpawnSkinItem, connects their callbacks and then highlights one, which leads to
 * OnToggleOn. That method stores the highlighted item in Item, where the trial's ad result later
 * finds it. Derived tabs extend Init and OnToggleOn and call the base versions.
 */
#include "rewards/SkinBoard.h"

#include "core/Extended.h"
#include "level/LoadSceneController.h"
#include "platform/app/Engine.h"
#include "platform/data/Instantiate.h"
#include "platform/object/WeakCall.h"
#include "player/UserDataController.h"
#include "rewards/SkinPopup.h"
#include "services/NetWorkHelper.h"
#include "ui/popups/UiSounds.h"

void SkinBoard::Fields(engine::data::FieldVisitor& f) {
  f("container", container);
  f("skinItems", skinItems);
  f("tryNowButton", tryNowButton);
  f("selectedObj", selectedObj);
  f("group", group);
}

void SkinBoard::Init(::SkinPopup& popup, const SkinData& data, const engine::data::Prefab& itemTemplate) {
  SkinPopup = engine::Ref<::SkinPopup>(&popup);
  if (group) group->SetAllTogglesOff(false);
  Register();
  SetShown(tryNowButton, false);
  SpawnSkinItem(data, itemTemplate);
  // Connected after spawning, since the items are new, and before HighlightSelected, whose first
  // highlight would otherwise not reach OnToggleOn.
  for (const engine::Ref<SkinItem>& item : skinItems)
    if (item) item->onToggleOn = engine::WeakCall(*this, &SkinBoard::OnToggleOn);
  HighlightSelected();
}

void SkinBoard::Register() {
  if (_isInit) return;
  _isInit = true;
  if (tryNowButton) tryNowButton->onClick.AddListener(*this, [this] { TryNow(); });
}

// The chosen skin lights up; a tab that does not list it starts on its first skin.
void SkinBoard::HighlightSelected() {
  bool found = false;
  for (const engine::Ref<SkinItem>& item : skinItems) {
    if (!item || !item->toggle) continue;
    const bool selected = item->IsSelected();
    found = found || selected;
    if (selected)
      TurnOn(*item);
    else {
      // Switched off silently, then announced, so the item's listeners run even if the toggle was
      // off before.
      item->toggle->SetIsOnWithoutNotify(false);
      item->toggle->onValueChanged.Invoke(false);
    }
  }
  // The first skin may be a locked one; it is then previewed and the player's choice stays as it
  // was.
  if (!found && !skinItems.empty() && skinItems.front()) TurnOn(*skinItems.front());
}

// A board that does not override this keeps the items it already has.
void SkinBoard::SpawnSkinItem(const SkinData&, const engine::data::Prefab&) {}

void SkinBoard::SpawnItems(const SkinData& data, const engine::data::Prefab& itemTemplate, LocationType location) {
  Extended::RemoveAllChild(container.get());
  // Cleared before the container check, so a tab without a container ends up with no items rather
  // than old ones.
  skinItems.clear();
  if (!container) return;
  for (const SkinInfo& info : data.SkinsIn(location)) {
    engine::GameObject* made = engine::Instantiate(itemTemplate, *container);
    SkinItem* item = made ? made->GetComponent<SkinItem>() : nullptr;
    // A template that yields no SkinItem leaves its skin out of the list; the others still follow.
    if (!item) continue;
    item->Init(info, group.get());
    skinItems.emplace_back(item);
  }
}

SkinItem* SkinBoard::FindItem(const std::string& skinName) const {
  for (const engine::Ref<SkinItem>& item : skinItems)
    if (item && item->skinName == skinName) return item.get();
  return nullptr;
}

void SkinBoard::TurnOn(SkinItem& item) {
  if (!item.toggle) return;
  // Setting silently and invoking by hand calls the listeners once, whether or not the toggle was
  // already on.
  item.toggle->SetIsOnWithoutNotify(true);
  item.toggle->onValueChanged.Invoke(true);
}

void SkinBoard::OnToggleOn(SkinItem& item) {
  Item = engine::Ref<SkinItem>(&item);
  if (SkinPopup) SkinPopup->OnItemSelected(item.skinName);
  const bool owned = item.IsUnlock();
  // A locked skin is previewed by the popup but not written to the player record.
  if (owned) UserDataController::UpdateSelectedSkin(item.skinName);
  SetShown(tryNowButton, !owned);
  SetShown(selectedObj, owned);
}

// Does what OnToggleOn does for an owned skin and also marks the item unlocked. It does not record
// ownership: the callers do that first.
void SkinBoard::ShowChosen(SkinItem& item) {
  UserDataController::UpdateSelectedSkin(item.skinName);
  SetShown(tryNowButton, false);
  SetShown(selectedObj, true);
  item.SetUnlock();
}

void SkinBoard::TryNow() {
  UiSounds::PlayClick();
  NetWorkHelper::ShowRewardedAdInMenu(kTryNowPlacement, {}, {}, engine::WeakCall(*this, &SkinBoard::OnTryNowResult));
}

void SkinBoard::OnTryNowResult(bool earned) {
  if (!earned || !Item) return;
  // The trial is recorded before the level loads, so the loading level can already find it.
  UserDataController::DemoSkin(Item->skinName);
  LoadSceneController::LoadLevel(engine(), UserDataController::GetCurrentLevel());
}

// An unset reference is ignored, so a tab may leave out a button or mark.
void SkinBoard::SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void SkinBoard::SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
