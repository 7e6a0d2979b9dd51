#pragma once
#include "platform/math/Vec2.h"
#include "platform/render/DrawList.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace engine {

namespace ui {
struct UiContext;
}

// A skeleton in the interface (skin previews, menu balls, gift boxes), drawn
// in the screen pass so that skeletonHeight skeleton units fill its rect's
// height, centred in the rect. Popups animate while a level is paused, so it
// can advance in unscaled time.
//
// Under a canvas it is an interface element like an Image: its RectTransform
// (when it has one) gives the rect in canvas units, the Transform already maps
// those y-up units to screen pixels, a disabled canvas hides it and the canvas
// groups' alpha fades it. Outside a canvas its transform's position is the
// rect's centre in pixels (y down) and rectSize the rect's size.
class SkeletonGraphic final : public SkeletonRenderer {
  TR_COMPONENT(SkeletonGraphic)

 public:
  bool unscaledTime = false;
  Vec2 rectSize{200.0f, 200.0f};  // without a RectTransform
  float skeletonHeight = 1.5f;

  void Fields(data::FieldVisitor& f) override;
  RenderSpace space() const override { return RenderSpace::Screen; }
  void Emit(DrawList& out, const RenderView& view) const override;

  // Skeleton space to screen pixels.
  Affine2D ScreenPlacement() const;

 protected:
  float FrameSeconds() const override;

 private:
  Affine2D Placement(const ui::UiContext& context) const;
  // Where a faded view is drawn before its alpha is applied; kept for its memory.
  mutable DrawList faded_;
};

}  // namespace engine
