#pragma once
#include <cstdint>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/tasks/Task.h"
#include "player/LastLevelInfo.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupFireworks.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The menu's screen after a won level: pays the level's coins (with the bonus
// of a first win), advances the player's level, celebrates with fireworks,
// offers doubled coins for a rewarded ad and starts the next level. It keeps
// its own copy of the won-level record, which it clears half a second after
// opening, so doubling still works afterwards.
class WinPopup final : public BasePopup {
  TR_COMPONENT(WinPopup)

 public:
  static constexpr const char* kDoublePlacement = "Rewarded_DoubleCoin";
  static constexpr float kGrowDuration = 0.5f;      // ribbon and buttons scale in
  static constexpr float kNextLevelDelay = 2.5f;    // unscaled, before the next-level button grows
  static constexpr float kPulseScale = 1.1f;        // the double button's endless pulse
  static constexpr float kPayDelay = 0.5f;          // game seconds before the record is counted

  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Text> nextLevelText;
  engine::Ref<engine::ui::Text> doubleCoinText;
  engine::Ref<engine::ui::Button> homeButton;
  engine::Ref<engine::ui::Button> x2CoinButton;
  engine::Ref<engine::ui::Button> nextLevelButton;
  engine::Ref<engine::GameObject> ribbon;
  // Copied for each burst as a child of the popup, so it draws above the
  // menu's interface (a screen-space particle system); carries a SimpleAudio.
  // A prefab or a live object.
  engine::Ref<engine::Object> firework;

  void Fields(engine::data::FieldVisitor& f) override;

  // Before every opening.
  void Initialized();

  const LastLevelInfo& lastLevel() const { return _lastLevel; }

 protected:
  // Closed (or its scene gone): the bursts go with it, none left half-played.
  void OnDisable() override { _fireworks.Clear(); }

 private:
  void Register();
  void Open();
  void GrowButtons();
  void Home();
  void NextLevel();
  void DoubleCoin();
  void PayDouble();
  engine::Task CoinEffect();
  void OfferNextLevel(int level);
  // WIN_REWARD_COIN for a first win, else nothing.
  static int64_t FirstWinBonus(bool firstWin);

  bool _isInit = false;
  LastLevelInfo _lastLevel;
  PopupFireworks _fireworks;
};
