#pragma once
#include "platform/math/Vec2.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace engine {

// A skeleton in the interface (skin previews, menu balls, gift boxes): drawn
// in the screen pass, fitted to a UI rect of rectSize pixels centred on its
// transform's position (pixels, y down, as the interface places things) so
// that skeletonHeight skeleton units fill the rect's height. Popups animate
// while a level is paused, so it can advance in unscaled time.
class SkeletonGraphic final : public SkeletonRenderer {
  TR_COMPONENT(SkeletonGraphic)

 public:
  bool unscaledTime = false;
  Vec2 rectSize{200.0f, 200.0f};
  float skeletonHeight = 1.5f;

  void Fields(data::FieldVisitor& f) override;
  RenderSpace space() const override { return RenderSpace::Screen; }
  void Emit(DrawList& out, const RenderView& view) const override;

  // Skeleton space to screen pixels.
  Affine2D ScreenPlacement() const;

 protected:
  float FrameSeconds() const override;
};

}  // namespace engine
