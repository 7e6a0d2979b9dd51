#pragma once
#include <functional>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "ui/popups/PopupDisplayType.h"

namespace engine::ui {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace engine::ui

class PopupController;

// Base of every dialog: a panel that lives inactive in its scene and is
// opened and closed through a popup manager's show operations. The popup's
// root object carries its own Canvas (overrideSorting), a CanvasGroup (for
// the fade) and a RectTransform; the manager sets the canvas's order as it
// stacks popups.
//
// Every animation lasts DURATION and runs in unscaled time, so popups open and
// close over a level frozen at time scale 0.
//
// A concrete popup assigns the four callbacks once, in a registration step
// guarded by its own _isInit flag, from the initialisation operation its
// manager calls before every opening.
class BasePopup : public engine::Component {
  TR_COMPONENT(BasePopup)

 public:
  using Action = std::function<void()>;

  static constexpr float DURATION = 0.5f;
  // How far beyond the manager's rectangle a slide starts.
  static constexpr float kSlideMargin = 100.0f;

  PopupDisplayType displayType = PopupDisplayType::Zoom;
  // Full-screen backdrop; its picture is the manager's GetBackgroundImg() at every opening.
  engine::Ref<engine::ui::Image> shadowBackground;

  Action openAction;           // an opening starts, before its animation
  Action openCompleteAction;   // the opening animation ended
  Action closeAction;          // a closing starts, before its animation
  Action closeCompleteAction;  // the popup has been hidden

  void Fields(engine::data::FieldVisitor& f) override;

  // Opens the popup over `controller`'s stack. The caller has made the
  // popup's object active (the managers' show operations do). A popup still
  // closing is taken back: its closing stops and its old stack entry goes, so
  // it is stacked once, on top.
  void Show(PopupController& controller);
  // Closes it; it leaves its manager's stack when the closing animation ends.
  // A popup already closing ignores the call, so a back key pressed twice
  // cannot release a second stack entry.
  void Close();
  // The device's back key with this popup on top: closes it, unless the popup
  // has a way out of its own.
  virtual void OnBackKey() { Close(); }

  // Order of the popup's own canvas (0 without one).
  int GetSortingOrder() const;
  // The manager that opened it last; null before the first opening.
  PopupController* popupController() const;
  bool isClosing() const { return _closing; }

 protected:
  void SetSortingOrder(int value);

  // The six animations; each runs `onComplete` at its end (at once when the
  // popup lacks the part it animates).
  void FadeIn(Action onComplete);
  void FadeOut(Action onComplete);
  void ZoomIn(Action onComplete);
  void ZoomOut(Action onComplete);
  void Move(Action onComplete);
  void MoveBack(Action onComplete);

 private:
  engine::ui::Canvas* canvasPopup() const;
  engine::ui::CanvasGroup* canvasGroup() const;

  // Called back by a tween: a handle that reads absent once the popup is gone.
  Action Later(void (BasePopup::*step)());
  engine::Tween Animate(engine::Tween tween, engine::Ease ease, Action onComplete);
  void StartOpening();
  void EndOpening();
  void CancelClosing();
  void FinishClosing();
  void ApplyBackground();
  engine::Vec3 SlideStart() const;

  mutable engine::Ref<engine::ui::Canvas> _canvasPopup;
  mutable engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<PopupController> _popupController;
  engine::Vec3 _startPosition;
  engine::Tween _animation;  // the running open or close animation
  bool _closing = false;
};
