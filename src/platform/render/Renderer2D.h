#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/render/ClipRect.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/RenderView.h"

namespace engine {

// Base of everything that draws. A subclass emits its picture as triangles and
// text into a DrawList; the target draws the lists, so drawables can live in any
// folder and never see the platform. Every enabled renderer of an active object
// (in the active scene and among the objects kept across loads) is drawn once per
// picture, in order of sortingLayer, then sortingOrder, then creation (later on
// top); world renderers first, then screen renderers in their own order.
class Renderer2D : public Component {
 public:
  Renderer2D* AsRenderer2D() override { return this; }
  int sortingLayer = 0;
  int sortingOrder = 0;
  Material material = Material::Normal;
  Color color = Color::White();  // tints the picture; its alpha fades it
  // Where the picture may show, in the pass's list units; set by whoever owns
  // the renderer's place (the interface's masks), not a data field.
  ClipRect clip;

  // The four shared fields; subclasses call this first from their own Fields.
  void Fields(data::FieldVisitor& f) override;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  virtual RenderSpace space() const { return RenderSpace::World; }
  // Called once per drawn picture, before Emit: brings up to date what only
  // a picture needs (a skeleton's pose, particles' motion), so a renderer
  // nothing draws never pays for it.
  virtual void PrepareToDraw() {}
  // Appends this renderer's picture to out, in list units of view.space.
  // Called once per drawn picture; must not change the scene.
  virtual void Emit(DrawList& out, const RenderView& view) const = 0;

 protected:
  Renderer2D() = default;
};

}  // namespace engine
