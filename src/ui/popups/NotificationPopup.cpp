/*
 * Fills a reusable notice and keeps the caller's action until the next call replaces it. The
 * action button runs that action and then closes, while the cross just closes.
 */
#include "ui/popups/NotificationPopup.h"

#include <utility>

#include "ui/popups/ContainerZoom.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/UiSounds.h"

void NotificationPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("titleTxt", titleTxt);
  f("descriptionTxt", descriptionTxt);
  f("closeButton", closeButton);
  f("xButton", xButton);
}

void NotificationPopup::Initialized(const std::string& title, const std::string& description, Action buttonAction) {
  if (titleTxt) titleTxt->SetText(title);
  if (descriptionTxt) descriptionTxt->SetText(description);
  _callback = std::move(buttonAction);
  Register();
}

void NotificationPopup::Register() {
  if (_isInit) return;
  _isInit = true;
  ContainerZoom::Register(*this, container);
  // Has to come before OnClick below, or it would remove the popup's own listener as well.
  if (closeButton) closeButton->onClick.RemoveAllListeners();
  PopupButtons::CloseOnClick(*this, xButton);
  PopupButtons::OnClick(*this, closeButton, [](NotificationPopup& p) { p.OnAction(); });
}

void NotificationPopup::OnAction() {
  UiSounds::PlayClick();
  // The action runs while the popup is still open, before its closing starts. An empty action is
  // skipped and the button simply closes.
  if (_callback) _callback();
  Close();
}
