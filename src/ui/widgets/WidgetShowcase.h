#pragma once
#include <string>
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToggleGroup.h"

// Drives the "Showcase UI" scene, where every widget can be tried with the
// mouse and with touch: counters for the buttons, the hold-to-act buttons and
// the back key, the toggle group's choice, a fading canvas group, a marker
// steered by the joystick, a popup on a canvas of its own, and the two balls
// going through their skins (skin S is "S_1" on the red ball, "S_2" on the
// blue one), by a button and every skinSeconds. Its methods are wired to the
// widgets' events in the scene file.
class WidgetShowcase final : public engine::Component {
  TR_COMPONENT(WidgetShowcase)

 public:
  static constexpr float kFadeSeconds = 0.35f;
  static constexpr float kFadedAlpha = 0.15f;
  static constexpr float kPopupSeconds = 0.25f;

  engine::Ref<engine::ui::Text> clickText;
  engine::Ref<engine::ui::Text> holdText;
  engine::Ref<engine::ui::ToggleGroup> themeGroup;
  engine::Ref<engine::ui::Text> themeText;
  engine::Ref<engine::ui::CanvasGroup> fadeGroup;
  engine::Ref<engine::ui::Text> fadeLabel;
  engine::Ref<engine::ui::Text> tapText;
  engine::Ref<engine::ui::Joystick> joystick;
  engine::Ref<engine::ui::RectTransform> marker;
  engine::Ref<engine::ui::Text> joystickText;
  float markerSpeed = 600.0f;  // canvas units per second at full input
  engine::Ref<engine::GameObject> popup;
  engine::Ref<engine::ui::Text> backText;
  std::vector<engine::Ref<engine::SkeletonGraphic>> redBalls;
  std::vector<engine::Ref<engine::SkeletonGraphic>> blueBalls;
  engine::Ref<engine::ui::Text> skinText;
  engine::Ref<engine::ui::Button> nextSkinButton;  // calls NextSkin
  float skinSeconds = 4.0f;  // unscaled, between automatic skin changes; 0: the button only
  // Desktop hovering for the mouse while the scene is shown (see InputSystem::mouseHovers).
  bool mouseHovers = false;

  void Fields(engine::data::FieldVisitor& f) override;

  void OnButtonClicked();
  void OnJump();
  void OnLeftEnter() { SetHeld(left_, true); }
  void OnLeftExit() { SetHeld(left_, false); }
  void OnRightEnter() { SetHeld(right_, true); }
  void OnRightExit() { SetHeld(right_, false); }
  void ToggleFade();
  void OnPanelTap();
  void ShowPopup();
  void ClosePopup();
  void OnBack();
  void SetMouseHovers(bool hovers);
  void NextSkin();
  // The skin the balls wear ("12"); empty before the scene starts or without balls.
  std::string skinName() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void SetHeld(bool& flag, bool held);
  void ShowHold();
  void ShowTheme();
  void MoveMarker();
  void CycleSkins();
  void DressBalls();

  int clicks_ = 0;
  int jumps_ = 0;
  int taps_ = 0;
  int backs_ = 0;
  bool left_ = false;
  bool right_ = false;
  bool faded_ = false;
  bool hoversBefore_ = false;
  std::vector<std::string> skins_;  // skin names without the ball's suffix, in file order
  size_t skin_ = 0;
  float skinClock_ = 0.0f;
};
