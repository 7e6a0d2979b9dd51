#pragma once
// A headless interface with a popup manager's root canvas (1280x720 canvas
// units, one per pixel) and popups built in code under it, each logging its
// four callbacks as "open:A", "opened:A", "close:A", "closed:A".
#include <string>

#include "platform/input/InputEvent.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFixture.h"
#include "player/UserDataController.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupController.h"

namespace popups_test {

using namespace ui_test;

class PopupFixture : public UiFixture {
 protected:
  // DURATION at 60 frames a second, and the frame a new tween waits to start.
  static constexpr int kAnimationFrames = 31;
  static constexpr int kHalfway = 15;

  PopupFixture() : canvas(MakeCanvas("Popups")) {}
  ~PopupFixture() override { UserDataController::Reset(); }

  template <class M>
  M& Manager() {
    return canvas.gameObject().AddComponent<M>();
  }

  // A full-screen popup with its own canvas and canvas group, inactive.
  template <class P = BasePopup>
  P& Popup(const std::string& name, PopupDisplayType type = PopupDisplayType::Zoom) {
    GameObject& go = Element(name, canvas, {0, 0}, {0, 0}, {0, 0}, {1, 1}).gameObject();
    go.AddComponent<Canvas>().overrideSorting = true;
    go.AddComponent<CanvasGroup>();
    P& popup = go.AddComponent<P>();
    popup.displayType = type;
    popup.openAction = Note("open:" + name);
    popup.openCompleteAction = Note("opened:" + name);
    popup.closeAction = Note("close:" + name);
    popup.closeCompleteAction = Note("closed:" + name);
    go.SetActive(false);
    return popup;
  }

  // What a show operation does around the popup's own initialisation.
  static void Open(BasePopup& popup, PopupController& manager) {
    popup.gameObject().SetActive(true);
    popup.Show(manager);
  }

  void BackKey() {
    Frame({InputEvent::KeyChange(Key::Escape, true)});
    Frame({InputEvent::KeyChange(Key::Escape, false)});
  }

  static bool Active(const Component& c) { return c.gameObject().activeSelf(); }

  BasePopup::Action Note(std::string entry) {
    return [this, entry] { log.push_back(entry); };
  }

  Canvas& canvas;
};

}  // namespace popups_test
