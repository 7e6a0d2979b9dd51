/*
 * Connects a subclass's Visible, Paint, Click and Back to drawing, pointers and the back key. The
 * overlay stays registered for pointers while enabled, and visibility is asked afresh at each
 * event, so a hidden one draws nothing and fails the hit test. Update compares visibility with
 * backHandler_ and adds or removes the back handler when the two disagree.
 */
#include "platform/services/ModalOverlay.h"

#include "platform/input/InputSystem.h"

namespace engine {

ModalOverlay::ModalOverlay(int order) {
  sortingLayer = kCanvas;
  sortingOrder = order;
}

void ModalOverlay::Emit(DrawList& out, const RenderView& view) const {
  if (!Visible()) return;
  OverlayPainter painter(out);
  Paint(painter, {static_cast<float>(view.width), static_cast<float>(view.height)});
}

bool ModalOverlay::HitTest(const PointerPoint&) const { return isActiveAndEnabled() && Visible(); }

void ModalOverlay::OnPointerClick(const PointerEventData& data) {
  if (Visible()) Click(data.point.screen, ScreenSize());
}

Vec2 ModalOverlay::ScreenSize() const {
  const InputState& state = Input(engine()).state();
  return {static_cast<float>(state.screenWidth()), static_cast<float>(state.screenHeight())};
}

void ModalOverlay::OnEnable() { Input(engine()).pointers().Register(*this); }

void ModalOverlay::OnDisable() {
  RemoveBackHandler();
  Input(engine()).pointers().Unregister(*this);
}

// The back key goes to the newest handler first, so the handler is added when
// the overlay shows rather than once at start.
void ModalOverlay::Update() {
  if (Visible() && backHandler_ == 0)
    AddBackHandler();
  else if (!Visible() && backHandler_ != 0)
    RemoveBackHandler();
}

void ModalOverlay::AddBackHandler() {
  // Visibility can change before the next Update removes the handler, so it is tested again here;
  // the Ref covers an overlay that is already gone.
  backHandler_ = Input(engine()).AddBackHandler([self = Ref<ModalOverlay>(this)] {
    if (!self || !self->Visible()) return false;
    self->Back();
    return true;
  });
}

void ModalOverlay::RemoveBackHandler() {
  if (backHandler_ != 0) Input(engine()).RemoveBackHandler(backHandler_);
  // Back to 0, so Update adds a new handler the next time it finds the overlay visible.
  backHandler_ = 0;
}

}  // namespace engine
