/*
 * Connects the two buttons at the first opening, one to the engine's quit request and the other to
 * closing the popup.
 */
#include "ui/popups/QuitPopup.h"

#include "platform/app/Engine.h"
#include "ui/popups/ContainerZoom.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"

void QuitPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("yesButton", yesButton);
  f("noButton", noButton);
}

void QuitPopup::Initialized() { Register(); }

void QuitPopup::Register() {
  // Initialized runs before every opening; without this guard, listeners would pile up on the
  // buttons.
  if (_isInit) return;
  _isInit = true;
  ContainerZoom::Register(*this, container);
  PopupButtons::OnClick(*this, yesButton, [](QuitPopup& p) {
    UiSounds::PlayClick();
    p.engine().RequestQuit();
  });
  PopupButtons::CloseOnClick(*this, noButton);
}
