#pragma once
#include <memory>

#include "platform/services/ModalOverlay.h"

namespace engine {

class LocalAdNetwork;

// The full-screen picture of a playing rewarded ad: a moving stand-in for the
// video, its progress bar, the countdown to the reward, and a close button
// (or the back key) that ends the ad, early or not.
class AdOverlayView final : public ModalOverlay {
  TR_COMPONENT(AdOverlayView)

 public:
  static constexpr int kOrder = 1;  // above the review sheet

  explicit AdOverlayView(std::weak_ptr<LocalAdNetwork> network);

  bool Visible() const override;

  // Where the close button sits on a screen of this size.
  static OverlayPainter::Rect CloseButton(Vec2 screen);

 protected:
  void Paint(OverlayPainter& painter, Vec2 screen) const override;
  void Click(Vec2 point, Vec2 screen) override;
  void Back() override;

 private:
  std::weak_ptr<LocalAdNetwork> network_;
};

}  // namespace engine
