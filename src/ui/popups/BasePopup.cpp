/*
 * Drives a popup from opening to hidden. Show stacks it, runs openAction and starts the animation
 * chosen by displayType; EndOpening then unlocks the scene. Close plays the opposite animation,
 * and FinishClosing releases the stack entry and hides the object. The steps after an animation
 * are reached through its completion callback, and _closing marks the time between Close and
 * FinishClosing.
 */
#include "ui/popups/BasePopup.h"

#include <utility>

#include "platform/app/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/WeakCall.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTween.h"
#include "ui/popups/GamePlayPopupController.h"
#include "ui/popups/MenuPopupController.h"

namespace {

void Run(const BasePopup::Action& action) {
  if (action) action();
}

}  // namespace

void BasePopup::Fields(engine::data::FieldVisitor& f) {
  f("displayType", displayType);
  f("shadowBackground", shadowBackground);
}

engine::ui::Canvas* BasePopup::canvasPopup() const {
  // Looked up on first use and then kept. While the component is absent, the lookup is repeated at
  // each call.
  if (!_canvasPopup) _canvasPopup = GetComponent<engine::ui::Canvas>();
  return _canvasPopup.get();
}

engine::ui::CanvasGroup* BasePopup::canvasGroup() const {
  if (!_canvasGroup) _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
  return _canvasGroup.get();
}

PopupController* BasePopup::popupController() const { return _popupController.get(); }

int BasePopup::GetSortingOrder() const {
  const engine::ui::Canvas* canvas = canvasPopup();
  return canvas ? canvas->sortingOrder : 0;
}

void BasePopup::SetSortingOrder(int value) {
  if (engine::ui::Canvas* canvas = canvasPopup()) canvas->SetSortingOrder(value);
}

BasePopup::Action BasePopup::Later(void (BasePopup::*step)()) {
  return engine::WeakCall(*this, step);
}

void BasePopup::Show(PopupController& controller) {
  // Must come before the controller is replaced and the order is calculated: the old entry has to
  // leave the stack of the manager that holds it.
  CancelClosing();
  _popupController = engine::Ref<PopupController>(controller);
  SetSortingOrder(controller.CalculatingSortingOrder(*this));
  // The drawn type overwrites Random, so Close can play the matching animation and later openings
  // keep the same type.
  if (displayType == PopupDisplayType::Random)
    displayType = static_cast<PopupDisplayType>(engine().random().Range(1, 7));
  Run(openAction);
  StartOpening();
  ApplyBackground();
}

void BasePopup::StartOpening() {
  if (displayType == PopupDisplayType::Zoom) return ZoomIn(Later(&BasePopup::EndOpening));
  if (displayType == PopupDisplayType::FadeIn) return FadeIn(Later(&BasePopup::EndOpening));
  if (IsSlide(displayType)) return Move(Later(&BasePopup::EndOpening));
  // With no animation the opening ends here, still inside Show, so openCompleteAction runs before
  // the backdrop gets its picture.
  EndOpening();
}

void BasePopup::EndOpening() {
  if (PopupController* controller = popupController()) controller->LockScene(false);
  Run(openCompleteAction);
}

void BasePopup::ApplyBackground() {
  if (!shadowBackground) return;
  // The picture comes from the scene's manager, the menu's first, and not from the controller
  // passed to Show.
  PopupController* source = MenuPopupController::Instance();
  if (!source) source = GamePlayPopupController::Instance();
  if (source) shadowBackground->sprite = source->GetBackgroundImg();
}

void BasePopup::Close() {
  if (_closing) return;
  Run(closeAction);
  if (displayType == PopupDisplayType::Random) return;  // never opened: nothing to undo
  // Hidden within this call, so there is no closing period to mark.
  if (displayType == PopupDisplayType::None) return FinishClosing();
  // Set before the animation starts: FadeOut without a CanvasGroup calls FinishClosing at once,
  // and setting the flag afterwards would leave it true and block later closings.
  _closing = true;
  if (displayType == PopupDisplayType::Zoom) return ZoomOut(Later(&BasePopup::FinishClosing));
  if (displayType == PopupDisplayType::FadeIn) return FadeOut(Later(&BasePopup::FinishClosing));
  MoveBack(Later(&BasePopup::FinishClosing));
}

void BasePopup::CancelClosing() {
  if (!_closing) return;
  _closing = false;
  // Left running, the old animation would reach FinishClosing and hide the popup that has just
  // been shown again.
  _animation.Kill();
  if (PopupController* controller = popupController()) controller->RemoveFromStack(*this);
}

void BasePopup::FinishClosing() {
  // The flag, the stack and the object are all settled before closeCompleteAction runs, so a
  // callback that shows this popup again is not undone by the lines above it.
  _closing = false;
  if (PopupController* controller = popupController()) controller->ReleaseStack();
  gameObject().SetActive(false);
  Run(closeCompleteAction);
}

engine::Tween BasePopup::Animate(engine::Tween tween, engine::Ease ease, Action onComplete) {
  // Keeps the handle of the latest animation, which is what CancelClosing kills.
  _animation = tween.SetEase(ease).SetUpdate(true).OnComplete(std::move(onComplete));
  return _animation;
}

void BasePopup::ZoomIn(Action onComplete) {
  transform().SetLocalScale(engine::Vec3(0.0f, 0.0f, 0.0f));
  Animate(engine().tweens().Scale(transform(), engine::Vec3(1.0f, 1.0f, 1.0f), DURATION), engine::Ease::OutBack,
          std::move(onComplete));
}

void BasePopup::ZoomOut(Action onComplete) {
  transform().SetLocalScale(engine::Vec3(1.0f, 1.0f, 1.0f));
  Animate(engine().tweens().Scale(transform(), engine::Vec3(0.0f, 0.0f, 0.0f), DURATION), engine::Ease::InBack,
          std::move(onComplete));
}

void BasePopup::FadeIn(Action onComplete) {
  engine::ui::CanvasGroup* group = canvasGroup();
  if (!group) return Run(onComplete);
  group->alpha = 0.0f;
  Animate(engine::ui::UiTween::Fade(*group, 1.0f, DURATION), engine::Ease::OutBack, std::move(onComplete));
}

void BasePopup::FadeOut(Action onComplete) {
  engine::ui::CanvasGroup* group = canvasGroup();
  if (!group) return Run(onComplete);
  // Fades from the current alpha, whereas ZoomOut first sets the scale to full size.
  Animate(engine::ui::UiTween::Fade(*group, 0.0f, DURATION), engine::Ease::InBack, std::move(onComplete));
}

// Gives the point just outside the manager's rectangle where a slide begins. For a manager 1000
// wide, LeftToRight starts at x = -1000 - 100 = -1100 and RightToLeft at 1100.
engine::Vec3 BasePopup::SlideStart() const {
  const PopupController* controller = popupController();
  const engine::Vec2 size = controller ? controller->Size() : engine::Vec2{};
  switch (displayType) {
    case PopupDisplayType::LeftToRight: return {-size.x - kSlideMargin, 0.0f, 0.0f};
    case PopupDisplayType::RightToLeft: return {size.x + kSlideMargin, 0.0f, 0.0f};
    case PopupDisplayType::UptoBottom: return {0.0f, size.y + kSlideMargin, 0.0f};
    case PopupDisplayType::BottomToUp: return {0.0f, -size.y - kSlideMargin, 0.0f};
    default: return {};
  }
}

void BasePopup::Move(Action onComplete) {
  // Remembered for MoveBack, so the popup leaves on the side it came from, even if the manager's
  // size has changed since.
  _startPosition = SlideStart();
  transform().SetLocalPosition(_startPosition);
  Animate(engine().tweens().LocalMove(transform(), engine::Vec3(0.0f, 0.0f, 0.0f), DURATION), engine::Ease::OutQuad,
          std::move(onComplete));
}

void BasePopup::MoveBack(Action onComplete) {
  Animate(engine().tweens().LocalMove(transform(), _startPosition, DURATION), engine::Ease::InQuad,
          std::move(onComplete));
}
