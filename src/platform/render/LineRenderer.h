#pragma once
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Vec3.h"
#include "platform/render/LineMesh.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextureRef.h"

namespace engine {

// A line through points of constant width: laser and light beams, spider
// threads, saw and platform tracks, stamper arms. Points are world positions
// (useWorldSpace) or local to the transform; z is kept for the game but not
// drawn. textureScale and textureOffset are the line material's main texture
// scale and offset: a laser sets the scale from its length and moves the
// offset every frame to run its pattern along the beam.
class LineRenderer : public Renderer2D {
  TR_COMPONENT(LineRenderer)

 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float width = 0.1f;  // world units (local ones scale with the transform)
  TextureRef texture;  // empty: a flat colour
  LineTextureMode textureMode = LineTextureMode::Stretch;
  Vec2 textureScale{1.0f, 1.0f};
  Vec2 textureOffset{0.0f, 0.0f};

  void Fields(data::FieldVisitor& f) override;
  void Emit(DrawList& out, const RenderView& view) const override;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // New points start at the origin; extra ones are dropped.
  void SetPositionCount(int count);
  void SetPosition(int index, Vec3 position);  // ignored out of range
  Vec3 GetPosition(int index) const;           // zero out of range
  void SetPositions(const std::vector<Vec3>& points) { positions = points; }
};

}  // namespace engine
