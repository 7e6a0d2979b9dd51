#pragma once
#include "platform/skeleton/SkeletonRenderer.h"

namespace engine {

// A skeleton in the world: drawn at its transform (position, z rotation and
// world scale; one skeleton unit is one world unit), sorted with the other
// world renderers, advancing with the scene's scaled frame time (it stands
// still while the time scale is 0).
class SkeletonAnimation final : public SkeletonRenderer {
  TR_COMPONENT(SkeletonAnimation)

 public:
  void Emit(DrawList& out, const RenderView& view) const override;
};

}  // namespace engine
