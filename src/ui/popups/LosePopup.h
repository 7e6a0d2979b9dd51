#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/tasks/Task.h"
#include "ui/popups/BasePopup.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The level's lose screen. It opens over a level frozen at time scale 0, so
// its animations and countdown run on unscaled or real time, and every way out
// resumes the level first. The add-life ad is usable during the countdown, the
// replay only after it.
class LosePopup final : public BasePopup {
  TR_COMPONENT(LosePopup)

 public:
  static constexpr int CountDownTime = 3;
  static constexpr const char* kAddLifePlacement = "Rewarded_LosePopup_AddHeart";
  static constexpr float kFadeDuration = 0.25f;        // countdown and lost content, unscaled
  static constexpr float kReplayFadeDuration = 0.35f;  // the replay button's image, unscaled
  static constexpr float kHomeDelay = 0.1f;            // real seconds before going home

  engine::Ref<engine::Transform> container;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> replayButton;
  engine::Ref<engine::ui::Button> addLifeButton;
  engine::Ref<engine::ui::CanvasGroup> countTimeObject;
  engine::Ref<engine::ui::CanvasGroup> loseObject;
  engine::Ref<engine::ui::Text> countDownText;
  engine::Ref<engine::ui::Text> addLifeText;

  void Fields(engine::data::FieldVisitor& f) override;

  // Before every opening.
  void Init();
  // Closing alone would leave the lost level frozen with nothing on screen:
  // the back key leaves as the close button does, to the menu.
  void OnBackKey() override { GoHome(); }

 private:
  void Register();
  engine::ui::Image* ReplayImage() const;
  engine::Task CountDown();
  void ShowLost();
  void GoHome();
  engine::Task Home();
  void Replay();
  void AddLife();
  void Revive();

  int _remainTime = CountDownTime;
  bool _isInit = false;
};
