#pragma once
#include <array>
#include <memory>

#include "platform/services/ModalOverlay.h"

namespace engine {

class LocalReviewService;

// The local review sheet: five stars to pick from, "Submit" (once a star is
// picked) and "Not now"; the back key is "Not now".
class ReviewSheetView final : public ModalOverlay {
  TR_COMPONENT(ReviewSheetView)

 public:
  static constexpr int kOrder = 0;

  struct Layout {
    OverlayPainter::Rect panel;
    std::array<OverlayPainter::Rect, 5> stars;
    OverlayPainter::Rect notNow;
    OverlayPainter::Rect submit;

    static Layout For(Vec2 screen);
  };

  explicit ReviewSheetView(std::weak_ptr<LocalReviewService> service);

  bool Visible() const override;

 protected:
  void Paint(OverlayPainter& painter, Vec2 screen) const override;
  void Click(Vec2 point, Vec2 screen) override;
  void Back() override;

 private:
  std::weak_ptr<LocalReviewService> service_;
};

}  // namespace engine
