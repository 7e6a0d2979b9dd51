/*
 * Keeps the open popups as a stack and places the shared canvas one order step below the top one.
 * Opening pushes an entry and raises the canvas; releasing or removing an entry lowers it to suit
 * the new top. The back key goes to the top popup, or to the scene's own handler when the stack is
 * empty. The subscription lasts only while the controller is enabled.
 */
#include "ui/popups/PopupController.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/app/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/UserDataController.h"

void PopupController::Fields(engine::data::FieldVisitor& f) {
  f("lockSceneCanvas", lockSceneCanvas);
  f("notificationPopup", notificationPopup);
  f("forestImg", forestImg);
  f("factoryImg", factoryImg);
}

void PopupController::OnEnable() {
  const engine::Ref<PopupController> self(this);
  _back = engine::ui::BackKeySubscription(engine(), [self] { return self && self->OutsideClick(); });
}

void PopupController::OnDisable() { _back.Reset(); }

engine::ui::Canvas* PopupController::canvasPopup() const {
  // Looked up on first use and then kept; while no canvas is found, each call searches again.
  if (!_canvasPopup) _canvasPopup = GetComponent<engine::ui::Canvas>();
  return _canvasPopup.get();
}

void PopupController::SetCanvasOrder(int order) {
  if (engine::ui::Canvas* canvas = canvasPopup()) canvas->SetSortingOrder(order);
}

int PopupController::CanvasSortingOrder() const {
  const engine::ui::Canvas* canvas = canvasPopup();
  return canvas ? canvas->sortingOrder : 0;
}

engine::Vec2 PopupController::Size() const {
  // The rectangle takes precedence over the canvas; with neither, the size is a default vector.
  if (const auto* rect = GetComponent<engine::ui::RectTransform>()) return rect->size();
  if (const engine::ui::Canvas* canvas = canvasPopup()) return canvas->size();
  return {};
}

int PopupController::CalculatingSortingOrder(BasePopup& basePopup) {
  // Counted before the push. With a StackCount of 2, the canvas goes to two steps and the new
  // popup gets three, leaving the canvas between it and the popups below.
  const int below = kOrderStep * StackCount();
  SetCanvasOrder(below);
  _stackPopup.emplace_back(basePopup);
  return below + kOrderStep;
}

void PopupController::ReleaseStack() {
  if (!_stackPopup.empty()) _stackPopup.pop_back();
  LowerCanvas();
}

void PopupController::RemoveFromStack(const BasePopup& popup) {
  // Searches from the top, so a popup that was pushed twice loses its latest entry first.
  const auto entry = std::find_if(_stackPopup.rbegin(), _stackPopup.rend(),
                                  [&popup](const engine::Ref<BasePopup>& e) { return e.get() == &popup; });
  if (entry == _stackPopup.rend()) return;
  // Turns the reverse iterator into a forward one to the same element: for B in A, B, C, next is A
  // and its base points at B.
  _stackPopup.erase(std::next(entry).base());
  LowerCanvas();
}

void PopupController::LowerCanvas() {
  const BasePopup* top = TopPopup();
  // Uses the top popup's own order rather than the stack size, which may no longer match after a
  // removal from the middle.
  SetCanvasOrder(top ? top->GetSortingOrder() - kOrderStep : 0);
}

void PopupController::LockScene(bool active) {
  if (lockSceneCanvas) lockSceneCanvas->SetEnabled(active);
}

void PopupController::ShowNotification(const std::string& title, const std::string& description,
                                       Action buttonAction) {
  Open<NotificationPopup>(notificationPopup, WhenOpen::Reopen, [&](NotificationPopup& popup) {
    popup.Initialized(title, description, std::move(buttonAction));
  });
}

engine::TextureRef PopupController::GetBackgroundImg() const {
  return UserDataController::GetCurrentLevel() <= kForestLevels ? forestImg : factoryImg;
}

bool PopupController::OutsideClick() {
  // With nothing open, the scene lock is lifted first, then the subclass decides whether the key
  // was used.
  if (_stackPopup.empty()) {
    LockScene(false);
    return BackWithNoPopup();
  }
  // The popup chooses its own reaction, which need not be closing. The key counts as used either
  // way.
  if (BasePopup* top = TopPopup()) top->OnBackKey();
  return true;
}
