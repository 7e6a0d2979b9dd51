#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "ui/popups/BasePopup.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class Toggle;
}  // namespace ui
}  // namespace engine

// The level's pause screen: the sound and music switches and the ways out of
// the pause (continue, restart, home, or skip the level for a rewarded ad).
// Every way out resumes the level first, so no scene change leaves it frozen.
class PausePopup final : public BasePopup {
  TR_COMPONENT(PausePopup)

 public:
  static constexpr const char* kSkipPlacement = "Rewarded_PausePopup_SkipLevel";
  // Levels up to this one skip straight to the next level, without the menu.
  static constexpr int kLastDirectLevel = 2;

  engine::Ref<engine::Transform> container;
  engine::Ref<engine::ui::Toggle> sound;
  engine::Ref<engine::ui::Toggle> music;
  engine::Ref<engine::ui::Toggle> vibrate;  // only clicks
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> continueButton;
  engine::Ref<engine::ui::Button> homeButton;
  engine::Ref<engine::ui::Button> restartButton;
  engine::Ref<engine::ui::Button> skipButton;
  engine::Ref<engine::ui::Button> howToPlayButton;  // opens the how to play page over the pause

  void Fields(engine::data::FieldVisitor& f) override;

  // Before every opening: re-applies both stored switches through the toggles' listeners.
  void Init();

 private:
  void Register();
  void RegisterToggles();
  void RegisterButtons();
  // Announces a stored switch once through the toggle's own listeners.
  void Announce(engine::ui::Toggle* toggle, bool isOn);
  void Restart();
  void Home();
  void Skip();
  void HowToPlay();
  void ForceWin();

  bool _isInit = false;
  // Set while Init re-announces the stored switches: those are not the player's clicks.
  bool _announcing = false;
};
