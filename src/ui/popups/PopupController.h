#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/TextureRef.h"
#include "platform/ui/BackKeySubscription.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/NotificationPopup.h"

namespace engine::ui {
class Canvas;
}

// The popup manager of a scene, on the root of the scene's popup canvas: it
// keeps the open popups on a stack, gives the n-th pushed popup the drawing
// order 10*n and keeps its own canvas 10 below the top one (0 when none is
// open), and closes the top popup on the back key. Each scene holds one of
// the derived managers, MenuPopupController or GamePlayPopupController, whose
// show operations are the only way popups are opened.
class PopupController : public engine::Component {
  TR_COMPONENT(PopupController)

 public:
  using Action = BasePopup::Action;

  static constexpr int kOrderStep = 10;
  static constexpr int kForestLevels = 50;

  // Full-screen canvas that blocks the scene while enabled; may be absent.
  // The managers only ever disable it.
  engine::Ref<engine::ui::Canvas> lockSceneCanvas;
  // The scene's generic notice, opened by ShowNotification.
  engine::Ref<NotificationPopup> notificationPopup;
  engine::TextureRef forestImg;   // backdrop of popups up to level kForestLevels
  engine::TextureRef factoryImg;  // and beyond

  void Fields(engine::data::FieldVisitor& f) override;

  // Pushes the popup and returns its drawing order; lifts the manager's
  // canvas to just below it.
  int CalculatingSortingOrder(BasePopup& basePopup);
  // Pops the top popup, whichever one finished closing, and lowers the
  // manager's canvas below the new top.
  void ReleaseStack();
  // Takes the newest entry of `popup` off the stack, wherever it is, and
  // lowers the manager's canvas below the new top: a closing popup shown
  // again is stacked anew.
  void RemoveFromStack(const BasePopup& popup);
  void LockScene(bool active);
  // Opens the generic notice, even when it is already open.
  void ShowNotification(const std::string& title, const std::string& description, Action buttonAction);
  // The backdrop picture for the player's current level.
  engine::TextureRef GetBackgroundImg() const;
  // The back key's step: with no popup open, releases the scene lock and
  // returns BackWithNoPopup() (false: the key goes on; in a level, to the pause button);
  // otherwise closes the top popup, which stays stacked until its closing
  // animation ends, and returns true.
  bool OutsideClick();

  int StackCount() const { return static_cast<int>(_stackPopup.size()); }
  // The frontmost popup, or null.
  BasePopup* TopPopup() const { return _stackPopup.empty() ? nullptr : _stackPopup.back().get(); }
  // Order of the manager's own canvas (0 without one).
  int CanvasSortingOrder() const;
  // Width and height of the manager's rectangle (or its root canvas): the slides start beyond it.
  engine::Vec2 Size() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  enum class WhenOpen { Reopen, Ignore };

  // The back key with no popup open, after the scene lock is released; true takes it.
  virtual bool BackWithNoPopup() { return false; }

  // One show operation: with `whenOpen` Ignore, nothing happens while the
  // popup is open (a popup already closing counts as gone: it is shown
  // again); otherwise it is activated, initialised (when `initialise` is set)
  // and opened over this manager. Nothing without a popup.
  //   Open<WinPopup>(winPopup, WhenOpen::Ignore, [](WinPopup& p) { p.Initialized(); });
  template <class P>
  void Open(const engine::Ref<P>& popup, WhenOpen whenOpen, const std::function<void(P&)>& initialise = {}) {
    P* target = popup.get();
    if (!target) return;
    if (whenOpen == WhenOpen::Ignore && target->gameObject().activeSelf() && !target->isClosing()) return;
    target->gameObject().SetActive(true);
    if (initialise) initialise(*target);
    target->Show(*this);
  }

 private:
  engine::ui::Canvas* canvasPopup() const;
  void SetCanvasOrder(int order);
  // 10 below the top popup, or 0 with none open.
  void LowerCanvas();

  std::vector<engine::Ref<BasePopup>> _stackPopup;  // back = frontmost
  mutable engine::Ref<engine::ui::Canvas> _canvasPopup;
  engine::ui::BackKeySubscription _back;
};
