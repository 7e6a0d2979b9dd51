/*
 * Joins the rows of the controls table into four newline-separated strings, one per column, and
 * gives each to its own text. Initialized rebuilds the texts at each call, while the zoom and the
 * close listener are hooked up once, behind a flag.
 */
#include "ui/popups/HowToPlayPopup.h"

#include <string>

#include "ui/popups/ContainerZoom.h"
#include "ui/popups/PopupButtons.h"
#include "ui/widgets/ControlNames.h"

void HowToPlayPopup::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("container", container);
  f("closeButton", closeButton);
  f("actionText", actionText);
  f("keyboardText", keyboardText);
  f("gamepadText", gamepadText);
  f("touchText", touchText);
}

void HowToPlayPopup::Initialized() {
  Register();
  std::string actions, keys, pad, touch;
  for (const ControlNames::Row& row : ControlNames::Rows()) {
    // Shared by all four columns, so the cells of a row stay level: while actions is still empty
    // there is no separator, afterwards a line break.
    const char* sep = actions.empty() ? "" : "\n";
    actions += sep + std::string(row.action);
    keys += sep + std::string(row.keyboard);
    pad += sep + std::string(row.gamepad);
    touch += sep + std::string(row.touch);
  }
  if (actionText) actionText->SetText(actions);
  if (keyboardText) keyboardText->SetText(keys);
  if (gamepadText) gamepadText->SetText(pad);
  if (touchText) touchText->SetText(touch);
}

void HowToPlayPopup::Register() {
  if (_isInit) return;
  _isInit = true;
  ContainerZoom::Register(*this, container);
  PopupButtons::CloseOnClick(*this, closeButton);
}
