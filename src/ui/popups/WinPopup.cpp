/*
 * Initialized copies the last level's record into _lastLevel, shows the amounts, registers the
 * handlers and starts two things that run on alongside the popup: the fireworks and CoinEffect.
 * CoinEffect waits, then saves the level progress and pays the win. The opening animation runs
 * separately, through openAction, which is why Initialized must come before the popup is shown.
 * DoubleCoin can pay more from the same _lastLevel copy after a watched ad.
 */
#include "ui/popups/WinPopup.h"

#include <string>

#include "level/LoadSceneController.h"
#include "platform/app/Engine.h"
#include "platform/math/Color.h"
#include "platform/math/Saturating.h"
#include "platform/math/Vec3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/WeakCall.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/tasks/TaskWait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenOptions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CoinController.h"
#include "player/Config.h"
#include "player/UserDataController.h"
#include "services/AnalyticsEvents.h"
#include "services/NetWorkHelper.h"
#include "sound/SoundMenuController.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"
#include "ui/scenes/MenuScene.h"

namespace {

constexpr float kSpentAlpha = 0.5f;

const engine::Vec3 kZero(0.0f, 0.0f, 0.0f);
const engine::Vec3 kOne(1.0f, 1.0f, 1.0f);

SoundMenuController* Sound() { return SoundMenuController::Instance(); }

// The counter pays through the record and flies the coins; a menu without
// one still pays.
void PayCoins(engine::Ref<engine::Transform> source, int64_t amount) {
  if (CoinController* coins = CoinController::Instance())
    coins->IncreaseCoin(source, amount);
  else
    UserDataController::UpdateCoin(amount);
}

engine::Transform* TransformOf(const engine::Ref<engine::ui::Button>& button) {
  return button ? &button->transform() : nullptr;
}

}  // namespace

void WinPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("levelText", levelText);
  f("nextLevelText", nextLevelText);
  f("doubleCoinText", doubleCoinText);
  f("homeButton", homeButton);
  f("x2CoinButton", x2CoinButton);
  f("nextLevelButton", nextLevelButton);
  f("ribbon", ribbon);
  f("firework", firework);
}

int64_t WinPopup::FirstWinBonus(bool firstWin) { return firstWin ? Config::WIN_REWARD_COIN : 0; }

void WinPopup::Initialized() {
  // Without a stored record, a default LastLevelInfo is used, so the code below needs no check for
  // a missing one.
  _lastLevel = UserDataController::GetLastLevelData().value_or(LastLevelInfo{});
  if (levelText) levelText->SetText("Level " + std::to_string(_lastLevel.lastLevelWin));
  // A win counts as the first when the level won is still the player's current one. This has to be
  // judged before CoinEffect updates the level: with current level 7, winning 7 earns the bonus
  // and replaying 5 does not.
  const int64_t bonus = FirstWinBonus(_lastLevel.lastLevelWin == UserDataController::GetCurrentLevel());
  const int64_t payout = engine::SaturatingAdd(_lastLevel.lastCoin, bonus);
  // Coins of 30 with a bonus of 20 show as 100. The saturating sums stop at the largest value
  // instead of overflowing.
  if (doubleCoinText) doubleCoinText->SetFormat("{0}", engine::SaturatingAdd(payout, payout));
  Register();
  // Bound to the popup's object: the bursts stop once it is hidden or gone.
  engine().routines().Run(gameObject(), _fireworks.Play(*this, firework, PopupFireworks::WorldScale(*this)));
  CoinEffect();
}

void WinPopup::Register() {
  // The popup is initialised at every opening, but the actions and listeners must be added only
  // once, or one press would run its step several times.
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<WinPopup> self(this);
  openAction = [self] {
    if (self) self->Open();
  };
  closeAction = [] {
    if (MenuScene* menu = MenuScene::Instance()) menu->ShowBottomRight();
  };
  // Gives the three buttons the same click sound before their own step; the member pointer is
  // captured by value because the listener outlives this call.
  const auto onClick = [this](const engine::Ref<engine::ui::Button>& button, void (WinPopup::*step)()) {
    PopupButtons::OnClick<WinPopup>(*this, button, [step](WinPopup& popup) {
      UiSounds::PlayClick();
      (popup.*step)();
    });
  };
  onClick(homeButton, &WinPopup::Home);
  onClick(x2CoinButton, &WinPopup::DoubleCoin);
  onClick(nextLevelButton, &WinPopup::NextLevel);
}

void WinPopup::Open() {
  UiSounds::PlayPopup();
  if (SoundMenuController* sound = Sound()) sound->PlayWinSound();
  // The ribbon and buttons start from nothing at each opening, since an earlier one may have left
  // them grown.
  if (ribbon) ribbon->transform().SetLocalScale(kZero);
  if (engine::Transform* button = TransformOf(x2CoinButton)) button->SetLocalScale(kZero);
  if (engine::Transform* button = TransformOf(nextLevelButton)) {
    button->SetLocalScale(kZero);
    // OfferNextLevel may have switched this button off in an earlier opening; here it is made
    // available again until the new level is checked.
    button->gameObject().SetActive(true);
  }
  engine::TweenManager& tweens = engine().tweens();
  if (ribbon) tweens.Scale(ribbon->transform(), kOne, kGrowDuration);
  GrowButtons();
}

void WinPopup::GrowButtons() {
  engine::TweenManager& tweens = engine().tweens();
  if (engine::Transform* button = TransformOf(x2CoinButton)) {
    const engine::Ref<engine::Transform> pulsed(*button);
    // The endless pulse starts only when the growth has finished, so the two never animate the
    // scale at once. The callback runs later, so it holds a reference it can test in case the
    // button has gone by then.
    tweens.Scale(*button, kOne, kGrowDuration).OnComplete([pulsed] {
      if (!pulsed) return;
      pulsed->engine()
          .tweens()
          .Scale(*pulsed, engine::Vec3(kPulseScale, kPulseScale, kPulseScale), kGrowDuration)
          .SetEase(engine::Ease::Linear)
          .SetLoops(-1, engine::LoopType::Yoyo);
    });
  }
  if (engine::Transform* button = TransformOf(nextLevelButton))
    tweens.Scale(*button, kOne, kGrowDuration).SetDelay(kNextLevelDelay).SetUpdate(true);
}

// Close also leads to the closeAction set in Register, which brings back the menu's bottom-right
// part, so nothing needs to be done for it here.
void WinPopup::Home() {
  if (SoundMenuController* sound = Sound()) sound->Pause(false);
  Close();
}

// The level is read at the press, not at the opening, so it includes the progress CoinEffect has
// saved by then. After replaying an old level, this goes to the player's current level, not to the
// one after the replayed level.
void WinPopup::NextLevel() { LoadSceneController::LoadLevel(engine(), UserDataController::GetCurrentLevel()); }

void WinPopup::DoubleCoin() {
  // An ad that ends without a reward changes nothing, and the button can be pressed again.
  NetWorkHelper::ShowRewardedAdInMenu(kDoublePlacement, {}, {}, engine::WeakCall(*this, [](WinPopup& self, bool result) {
    if (result) self.PayDouble();
  }));
}

// The bonus is paid again here whether or not the win was a first win.
void WinPopup::PayDouble() {
  engine::Ref<engine::Transform> source;
  if (x2CoinButton) {
    x2CoinButton->SetInteractable(false);
    if (auto* image = x2CoinButton->GetComponent<engine::ui::Image>())
      image->color = engine::Color(1.0f, 1.0f, 1.0f, kSpentAlpha);
    // The pulse loops without end and would overwrite the scale set below, so it has to be stopped
    // first.
    engine().tweens().Kill(x2CoinButton->transform());
    x2CoinButton->transform().SetLocalScale(kOne);
    source = engine::Ref<engine::Transform>(x2CoinButton->transform());
  }
  UserDataController::UpdateCoin(_lastLevel.lastCoin);
  PayCoins(source, engine::SaturatingAdd(_lastLevel.lastCoin, Config::WIN_REWARD_COIN));
}

// Pays the win after a delay and saves the progress. The level is read once before UpdateLevel and
// once after it, and the difference decides the bonus: from 7 to 8 is a first win, while staying
// at 7 pays only the level's coins.
engine::Task WinPopup::CoinEffect() {
  const int before = UserDataController::GetCurrentLevel();
  co_await engine::WaitSeconds(kPayDelay);
  AnalyticsEvents::SerUserMaxLevel(UserDataController::UpdateLevel(_lastLevel.lastLevelWin));
  // The stored record can be cleared before the payment because the amounts come from _lastLevel,
  // the copy made at the opening, which PayDouble also uses later.
  UserDataController::ClearPreviousLevelData();
  const int current = UserDataController::GetCurrentLevel();
  OfferNextLevel(current);
  // The empty source means that these coins have no button to start from.
  PayCoins({}, engine::SaturatingAdd(_lastLevel.lastCoin, FirstWinBonus(current == before + 1)));
}

// After the last shipped level there is no next one to offer; the button is
// still unseen then (it grows in later).
void WinPopup::OfferNextLevel(int level) {
  // The level checked is the one the player has just reached, so CoinEffect must call this after
  // UpdateLevel. When that level does not exist, the label keeps its old text, as its button is
  // hidden.
  const bool shipped = LoadSceneController::HasLevel(engine(), level);
  if (nextLevelButton && !shipped) nextLevelButton->gameObject().SetActive(false);
  if (nextLevelText && shipped) nextLevelText->SetText("LEVEL " + std::to_string(level));
}
