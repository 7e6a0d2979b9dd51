/*
 * Emits the skeleton at its own transform, ignoring the view.
 */
#include "platform/skeleton/SkeletonAnimation.h"

namespace engine {

void SkeletonAnimation::Emit(DrawList& out, const RenderView&) const { EmitSkeleton(out, Affine2D::Of(transform())); }

}  // namespace engine
