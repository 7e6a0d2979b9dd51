/*
 * Shows a message that closes itself: the end of the opening animation starts a wait, and the wait
 * closes the popup if the same opening is still showing.
 */
#include "ui/popups/NotificationInGame.h"

#include "platform/object/GameObject.h"
#include "platform/object/WeakCall.h"
#include "platform/tasks/TaskWait.h"
#include "platform/ui/Text.h"
#include "ui/popups/UiSounds.h"

void NotificationInGame::Fields(engine::data::FieldVisitor& f) {
  BasePopup::Fields(f);
  f("descriptionTxt", descriptionTxt);
  f("stayDuration", stayDuration);
}

void NotificationInGame::Initialized(const std::string& description) {
  if (descriptionTxt) descriptionTxt->SetText(description);
  ++_opening;
  Register();
}

void NotificationInGame::Register() {
  if (_isInit) return;
  _isInit = true;
  openAction = &UiSounds::PlayPopup;
  closeAction = &UiSounds::PlayPopup;
  // The count is passed by value when the animation ends, which ties the wait to that opening.
  openCompleteAction = engine::WeakCall(*this, [](NotificationInGame& self) { self.StayThenClose(self._opening); });
}

engine::Task NotificationInGame::StayThenClose(int opening) {
  co_await engine::WaitSeconds(stayDuration);
  // If opening 1 is closed early and the popup reopens as 2, the old wait still holds 1 and does
  // nothing.
  if (opening == _opening && gameObject().activeSelf()) Close();
}
