/*
 * Draws a sprite, or a plain colour when there is no texture, over the element's rectangle. Emit
 * gathers visibility and colour from the canvas context, settles the rectangle in canvas units and
 * transforms it to screen pixels. CanvasUnitsPerTexel is the shared measure that keeps
 * SetNativeSize and the drawn borders in agreement.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiContext.h"

namespace engine::ui {
namespace {

// The largest rectangle of the picture's shape centred in r.
Rect FitAspect(const Rect& r, Vec2 picture) {
  const Vec2 size = r.size();
  if (picture.x <= 0.0f || picture.y <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return r;
  // The tighter side decides: a 200 x 100 picture in a 100 x 100 rectangle gets min(0.5, 1) = 0.5
  // and fills 100 x 50.
  const float scale = std::min(size.x / picture.x, size.y / picture.y);
  const Vec2 half = picture * (scale * 0.5f);
  return {r.center() - half, r.center() + half};
}

}  // namespace

void Image::Fields(data::FieldVisitor& f) {
  Graphic::Fields(f);
  f("sprite", sprite);
  f("drawMode", drawMode);
  f("preserveAspect", preserveAspect);
  f("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

float Image::CanvasUnitsPerTexel(const Texture& texture) const {
  const float ppu = texture.pixelsPerUnit > 0.0f ? texture.pixelsPerUnit : kReferencePixelsPerUnit;
  const float multiplier = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
  // A texture at 200 pixels per unit with multiplier 2 gives 100 / 200 / 2 = 0.25 canvas units per
  // texel. Zero or negative settings were replaced above, so neither division can hit zero.
  return kReferencePixelsPerUnit / ppu / multiplier;
}

void Image::SetNativeSize() {
  const Texture* texture = sprite.Get();
  RectTransform* rect = rectTransform();
  if (!texture || !rect) return;
  const float unit = CanvasUnitsPerTexel(*texture);
  rect->SetSize({static_cast<float>(texture->image.width) * unit, static_cast<float>(texture->image.height) * unit});
}

void Image::Emit(DrawList& out, const RenderView&) const {
  const UiContext context = UiContext::Of(gameObject());
  if (!context.visible) return;
  const Color c = DrawColor(context);
  Rect r = LocalRect();
  if (c.a <= 0.0f || r.size().x <= 0.0f || r.size().y <= 0.0f) return;
  const Affine2D place = Placement();
  const Texture* texture = sprite.Get();
  if (!texture) {
    // Corners run in order around the rectangle, as a convex outline needs.
    const std::vector<Vec2> corners = {place.Apply(r.min), place.Apply({r.max.x, r.min.y}), place.Apply(r.max),
                                       place.Apply({r.min.x, r.max.y})};
    out.ConvexFill(corners, c, material);
    return;
  }
  if (preserveAspect && drawMode == SpriteDrawMode::Simple)
    r = FitAspect(r, {static_cast<float>(texture->image.width), static_cast<float>(texture->image.height)});
  // AppendSprite measures borders in its own units of pixelsPerUnit texels; k canvas units make one.
  const float ppu = texture->pixelsPerUnit > 0.0f ? texture->pixelsPerUnit : 1.0f;
  // At 200 pixels per unit and multiplier 1, k is 0.5 * 200 = 100: a rectangle 300 wide is passed
  // as 3 sprite units, and local scales it back to 300 around the rectangle's centre.
  const float k = CanvasUnitsPerTexel(*texture) * ppu;
  const Affine2D local{r.center(), {k, 0.0f}, {0.0f, k}};
  AppendSprite(out, *texture, r.size() / k, place * local, {drawMode, c, material, false, false});
}

}  // namespace engine::ui
