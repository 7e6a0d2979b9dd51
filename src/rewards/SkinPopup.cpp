/*
 * Runs the tabs through their toggles' events. Initialized turns one toggle on and fires its event
 * by hand; the listener from WireTab passes it to OnTab, which shows one board, hides the others
 * and has the shown one build its items. The board receives this popup, whose OnItemSelected
 * dresses the preview balls.
 */
#include "rewards/SkinPopup.h"

#include "characters/looks/BallAnimationNames.h"
#include "ui/popups/ContainerZoom.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"
#include "ui/scenes/MenuScene.h"

void SkinPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("closeButton", closeButton);
  f("itemPrefab", itemPrefab);
  f("skinData", skinData);
  f("premiumToggle", premiumToggle);
  f("rescueToggle", rescueToggle);
  f("purchaseToggle", purchaseToggle);
  f("premiumTab", premiumTab);
  f("rescueTab", rescueTab);
  f("purchaseTab", purchaseTab);
  f("red", red);
  f("blue", blue);
}

void SkinPopup::Initialized(int tabSelect) {
  // The listeners must be in place before the event is invoked below, or the first opening would
  // build no tab.
  Register();
  engine::Ref<engine::ui::Toggle>* toggle = ToggleOf(tabSelect);
  if (!toggle || !*toggle) return;
  // Already on from the last opening: the tab is rebuilt all the same.
  (*toggle)->SetIsOnWithoutNotify(true);
  (*toggle)->onValueChanged.Invoke(true);
}

// Returns the field's address so the caller can tell an unknown tab (null pointer) from a toggle
// that was not assigned (empty Ref). Tab 3, for example, gives null.
engine::Ref<engine::ui::Toggle>* SkinPopup::ToggleOf(int tab) {
  switch (tab) {
    case 0: return &premiumToggle;
    case 1: return &rescueToggle;
    case 2: return &purchaseToggle;
    default: return nullptr;
  }
}

void SkinPopup::Register() {
  if (_isInit) return;
  _isInit = true;
  ContainerZoom::Register(*this, container);
  // Captures nothing of the popup and looks the menu up when it runs.
  closeCompleteAction = [] {
    if (MenuScene* menu = MenuScene::Instance()) menu->ShowTopRight(true);
  };
  PopupButtons::OnClick(*this, closeButton, [](SkinPopup& p) { p.CloseByButton(); });
  WireTab(premiumToggle, premiumTab.get());
  WireTab(rescueToggle, rescueTab.get());
  WireTab(purchaseToggle, purchaseTab.get());
}

void SkinPopup::WireTab(engine::Ref<engine::ui::Toggle>& toggle, SkinBoard* board) {
  if (!toggle) return;
  // The base type lets three different tab classes share one listener. A missing board is wired
  // too: its toggle then hides the other tabs and builds nothing.
  const engine::Ref<SkinBoard> tab(board);
  toggle->onValueChanged.AddListener(*this, [this, tab](bool on) { OnTab(tab.get(), on); });
}

// The result does not depend on which toggle reports first. Going from premium to rescue, the "on"
// event already hides premium, and premium's own "off" event merely hides it again.
void SkinPopup::OnTab(SkinBoard* board, bool on) {
  if (!on) {
    if (board) board->gameObject().SetActive(false);
    return;
  }
  UiSounds::PlayClick();
  // Shown before it is built, so its new items join the toggle group as they wake.
  for (SkinBoard* each : {static_cast<SkinBoard*>(premiumTab.get()), static_cast<SkinBoard*>(rescueTab.get()),
                          static_cast<SkinBoard*>(purchaseTab.get())})
    if (each) each->gameObject().SetActive(each == board);
  if (board && skinData && itemPrefab) board->Init(*this, *skinData, *itemPrefab);
}

void SkinPopup::OnItemSelected(const std::string& skin) {
  // The showcase is looked up by the bare skin name, without "_1" or "_2", so both balls play the
  // same one.
  const bool premium = skinData && skinData->IsSkinPremium(skin);
  for (auto [ball, suffix] : {std::pair{red.get(), "_1"}, std::pair{blue.get(), "_2"}}) {
    if (!ball) continue;
    ball->InitSkin(skin + suffix);
    ball->Play();
    if (premium) ball->PlayAnim(looks::BallAnimationNames::Premium(skin), kShowcaseTrack);
  }
}

void SkinPopup::CloseByButton() {
  UiSounds::PlayClick();
  if (MenuScene* menu = MenuScene::Instance()) menu->UpdateBall();
  Close();
}
