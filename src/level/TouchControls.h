#pragma once
#include "platform/camera_rig/CameraFollow.h"
#include "platform/data/FieldVisitor.h"
#include "platform/input/InputKind.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

// The level's on-screen buttons as one group: shown (at shownAlpha) while the
// player touches, hidden once a key or a pad is used, shown again at the first
// touch. Hidden buttons still take a touch (their group keeps blocking rays),
// which is what shows them again. While they show, the camera rig counts the
// band they stand in as covered (CameraFollow::bottomCover), so the framing
// keeps the ball and the level's floor above them.
//
// The buttons keep their size against the screen's short side whatever the
// window's shape: the component's own object (stretched over the screen) is
// scaled by the short side's share of the canvas's reference height over the
// canvas's scale, and sized so that it still covers the screen exactly.
class TouchControls final : public engine::Component {
  TR_COMPONENT(TouchControls)

 public:
  static constexpr float kFade = 0.2f;  // seconds, unscaled

  engine::Ref<engine::ui::CanvasGroup> group;
  // The strip along the bottom that the buttons stand in.
  engine::Ref<engine::ui::RectTransform> band;
  engine::Ref<engine::CameraFollow> rig;
  float shownAlpha = 0.8f;

  void Fields(engine::data::FieldVisitor& f) override;

  bool shown() const { return _shown; }
  // The band's share of the screen's height (0 while hidden).
  float Cover() const;
  // How much the buttons are scaled beyond the canvas (1 on a 16:9 screen).
  float SizeFactor() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(bool show, bool instant);
  void FitToShortSide();

  bool _shown = true;
  // What the last fit was made for and where it left the object.
  engine::Vec2 _fittedParent{-1.0f, -1.0f};
  engine::Vec3 _fittedAt{};
};
