/*
 * Shows skins in one of two modes, told apart by whether _skinList holds a value. A single skin
 * starts at StepOne, and an earned ad unlocks it and moves on to StepTwo. A list goes straight to
 * StepTwo, and each OK calls Initialized again with the next index until the list runs out and the
 * popup closes.
 */
#include "ui/popups/CongratsPopup.h"

#include <utility>

#include "characters/looks/BallSkinViews.h"
#include "platform/app/Engine.h"
#include "platform/object/WeakCall.h"
#include "player/UserDataController.h"
#include "services/NetWorkHelper.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"
#include "ui/scenes/MenuScene.h"

namespace {

void RefreshMenuBalls() {
  if (MenuScene* menu = MenuScene::Instance()) menu->UpdateBall();
}

}  // namespace

void CongratsPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("red", red);
  f("blue", blue);
  f("gotItButton", gotItButton);
  f("okButton", okButton);
  f("skipButton", skipButton);
  f("tryItText", tryItText);
  f("congratText", congratText);
  f("firework", firework);
}

// closeAction keeps whatever the last list opening set.
void CongratsPopup::Initialized(const std::string& skin) {
  Register();
  _skin = skin;
  // Drops a list left from an earlier opening; otherwise OK would carry on through it instead of
  // closing.
  _skinList.reset();
  ShowSkin(skin);
  engine().routines().Run(*this, Fireworks(), kFireworksTag);
  StepOne();
}

void CongratsPopup::Initialized(const std::vector<std::string>& skins, int currentIndex, Action afterClose) {
  _indexSkin = currentIndex;
  Register();
  closeAction = std::move(afterClose);
  _skinList = skins;
  if (currentIndex < 0 || currentIndex >= static_cast<int>(skins.size())) return;
  ShowSkin(skins[currentIndex]);
  // Each confirmed skin comes back through here, so fireworks already running are left to
  // continue.
  engine().routines().RunIfNotRunning(*this, kFireworksTag, Fireworks());
  StepTwo();
}

// Runs its body once per popup, although both Initialized calls reach it each time. Listeners
// added twice would make one press of OK advance two skins.
void CongratsPopup::Register() {
  if (_isInit) return;
  _isInit = true;
  PopupButtons::OnClick(*this, gotItButton, [](CongratsPopup& p) { p.GotIt(); });
  PopupButtons::OnClick(*this, okButton, [](CongratsPopup& p) {
    RefreshMenuBalls();
    p.Confirm();
  });
  PopupButtons::CloseOnClick(*this, skipButton);
}

void CongratsPopup::ShowSkin(const std::string& skin) {
  looks::BallSkinViews::Dress(red, blue, skin);
}

void CongratsPopup::StepOne() {
  SetShown(gotItButton, true);
  SetShown(tryItText, true);
  SetShown(skipButton, true);
  SetShown(okButton, false);
  SetShown(congratText, false);
  if (skipButton) {
    engine::Transform& skip = skipButton->transform();
    // The button is active from the start but has no size: it begins to grow after 2.5 seconds and
    // is full size at 3.5.
    skip.SetLocalScale(engine::Vec3{0.0f, 0.0f, 0.0f});
    // Stops a growth still pending from an earlier offer, so it cannot run beside the new one.
    engine().tweens().Kill(skip);
    engine().tweens().Scale(skip, 1.0f, kSkipGrow).SetDelay(kSkipDelay).SetUpdate(true);
  }
  // Recorded when the skin is offered, whatever the player then chooses.
  UserDataController::SetUnlockProgress(_skin);
}

void CongratsPopup::StepTwo() {
  SetShown(okButton, true);
  SetShown(congratText, true);
  SetShown(gotItButton, false);
  SetShown(skipButton, false);
  SetShown(tryItText, false);
}

void CongratsPopup::GotIt() {
  UiSounds::PlayClick();
  NetWorkHelper::ShowRewardedAdInMenu(kPlacement, {}, {}, engine::WeakCall(*this, &CongratsPopup::OnAdResult));
}

void CongratsPopup::OnAdResult(bool earned) {
  // Without the reward the offer stays as it was, so the player can try the ad again or skip.
  if (!earned) return;
  UserDataController::UnlockSkin(_skin);
  UserDataController::UpdateSelectedSkin(_skin);
  RefreshMenuBalls();
  StepTwo();
}

void CongratsPopup::Confirm() {
  UiSounds::PlayClick();
  if (_skinList) {
    // With three skins opened at index 0, the first OK shows index 1 and the second index 2; the
    // third makes it 3, which is past the end, so the popup closes.
    ++_indexSkin;
    if (_indexSkin < static_cast<int>(_skinList->size())) {
      // A copy: the call replaces the list it reads from.
      const std::vector<std::string> skins = *_skinList;
      // Passes closeAction back in because Initialized overwrites it; it runs once, when the popup
      // finally closes.
      Initialized(skins, _indexSkin, closeAction);
      return;
    }
  }
  Close();
}

// Bound to the popup's object: it ends when the popup is hidden or gone.
engine::Routine CongratsPopup::Fireworks() { return _fireworks.Play(*this, firework, kFireworkScale); }

void CongratsPopup::SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void CongratsPopup::SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
