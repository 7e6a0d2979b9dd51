/*
 * Fills one cell from a catalogue entry and reports when its toggle turns on. Ownership and
 * selection are asked of UserDataController at each call, not stored, so the look painted by Init
 * can fall behind until SetUnlock repaints it.
 */
#include "rewards/SkinItem.h"

#include "characters/looks/BallSkinViews.h"
#include "player/UserDataController.h"

void SkinItem::Fields(engine::data::FieldVisitor& f) {
  f("skinName", skinName);
  f("red", red);
  f("blue", blue);
  f("grayScale", grayScale);
  f("normal", normal);
  f("unlockMark", unlockMark);
  f("lockMark", lockMark);
  f("toggle", toggle);
  f("priceType", priceType);
  f("priceValue", priceValue);
}

void SkinItem::Init(const SkinInfo& info, engine::ui::ToggleGroup* group) {
  skinName = info.skinName;
  priceType = info.unlockType;
  priceValue = info.unlockValue;
  looks::BallSkinViews::Dress(red, blue, skinName);
  if (toggle) {
    toggle->SetGroup(group);
    // Turning off is not reported. onToggleOn is looked up when the event fires, so it may be
    // assigned after Init.
    toggle->onValueChanged.AddListener(*this, [this](bool on) {
      if (on && onToggleOn) onToggleOn(*this);
    });
  }
  ShowOwned(IsUnlock());
}

bool SkinItem::IsUnlock() const { return UserDataController::IsSkinUnlock(skinName); }

bool SkinItem::IsSelected() const { return skinName == UserDataController::GetSelectedSkin(); }

// Changes the look only; the player's data is neither read nor written here.
void SkinItem::SetUnlock() { ShowOwned(true); }

void SkinItem::ShowOwned(bool owned) {
  for (engine::SkeletonGraphic* view : {red.get(), blue.get()})
    if (view) view->material = owned ? normal : grayScale;
  if (unlockMark) unlockMark->SetActive(owned);
  if (lockMark) lockMark->SetActive(!owned);
}
