#include "platform/skeleton/SkeletonGraphic.h"

#include "platform/app/Engine.h"

namespace engine {

void SkeletonGraphic::Fields(data::FieldVisitor& f) {
  SkeletonRenderer::Fields(f);
  f("unscaledTime", unscaledTime);
  f("rectSize", rectSize);
  f("skeletonHeight", skeletonHeight);
}

Affine2D SkeletonGraphic::ScreenPlacement() const {
  const float pixelsPerUnit = skeletonHeight > 0.0f ? rectSize.y / skeletonHeight : 0.0f;
  // Skeletons are y up, the screen pass is y down.
  const Affine2D fit{{}, {pixelsPerUnit, 0.0f}, {0.0f, -pixelsPerUnit}};
  return Affine2D::Of(transform()) * fit;
}

void SkeletonGraphic::Emit(DrawList& out, const RenderView&) const { EmitSkeleton(out, ScreenPlacement()); }

float SkeletonGraphic::FrameSeconds() const {
  return unscaledTime ? engine().time().unscaledDeltaTime() : engine().time().deltaTime();
}

}  // namespace engine
