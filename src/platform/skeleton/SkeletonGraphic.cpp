/*
 * Draws a skeleton into a screen rectangle. Placement scales and centres it, and Emit draws it
 * directly at full opacity or through a scratch list when the interface context asks for fading.
 * FrameSeconds picks the clock that drives its animation.
 */
#include "platform/skeleton/SkeletonGraphic.h"

#include "platform/app/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiContext.h"

namespace engine {
namespace {

// Copies what `from` holds into `out` with every vertex's alpha times `alpha`.
void AppendFaded(DrawList& out, const DrawList& from, float alpha) {
  const auto& vertices = from.vertices();
  const auto& indices = from.indices();
  for (const DrawList::Command& command : from.commands()) {
    // Commands of other kinds are left out of the copy, as are empty ones.
    if (command.kind != DrawList::Command::Kind::Triangles || command.vertexCount == 0) continue;
    out.Begin(command.texture, command.material);
    int base = 0;
    for (uint32_t i = 0; i < command.vertexCount; ++i) {
      DrawVertex v = vertices[command.firstVertex + i];
      v.color.a *= alpha;
      const int index = out.Vertex(v);
      // Indices count from the command's own first vertex, so the position of that vertex in the
      // target list is added to each one below.
      if (i == 0) base = index;
    }
    for (uint32_t i = 0; i + 2 < command.indexCount; i += 3) {
      const size_t at = command.firstIndex + i;
      out.Triangle(base + indices[at], base + indices[at + 1], base + indices[at + 2]);
    }
  }
}

}  // namespace

void SkeletonGraphic::Fields(data::FieldVisitor& f) {
  SkeletonRenderer::Fields(f);
  f("unscaledTime", unscaledTime);
  f("rectSize", rectSize);
  f("skeletonHeight", skeletonHeight);
}

Affine2D SkeletonGraphic::Placement(const ui::UiContext& context) const {
  const ui::RectTransform* rect = GetComponent<ui::RectTransform>();
  const Vec2 centre = rect ? rect->rect().center() : Vec2{};  // y up, from the pivot
  const float height = rect ? rect->size().y : rectSize.y;
  // A rect 300 high with skeletonHeight 1.5 gives 200 units per skeleton unit. A height of zero or
  // less shrinks the skeleton to nothing instead of dividing by it.
  const float unitsPerBone = skeletonHeight > 0.0f ? height / skeletonHeight : 0.0f;
  // Skeletons are y up like a canvas; only the bare screen pass is y down.
  const float flip = context.canvas ? 1.0f : -1.0f;
  // The flip applies to both the centre and the y axis, so the skeleton stays upright in either
  // coordinate system.
  const Affine2D fit{{centre.x, flip * centre.y}, {unitsPerBone, 0.0f}, {0.0f, flip * unitsPerBone}};
  return Affine2D::Of(transform()) * fit;
}

Affine2D SkeletonGraphic::ScreenPlacement() const { return Placement(ui::UiContext::Of(gameObject())); }

void SkeletonGraphic::Emit(DrawList& out, const RenderView&) const {
  const ui::UiContext context = ui::UiContext::Of(gameObject());
  if (context.canvas && !context.visible) return;
  const Affine2D place = Placement(context);
  // Full opacity skips the scratch list and its copy.
  if (context.alpha >= 1.0f) return EmitSkeleton(out, place);
  if (context.alpha <= 0.0f) return;
  // The scratch list still holds the previous frame's drawing, so it is cleared first.
  faded_.Clear();
  EmitSkeleton(faded_, place);
  AppendFaded(out, faded_, context.alpha);
}

float SkeletonGraphic::FrameSeconds() const {
  return unscaledTime ? engine().time().unscaledDeltaTime() : engine().time().deltaTime();
}

}  // namespace engine
