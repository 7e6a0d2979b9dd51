#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/ClipRect.h"
#include "platform/render/Material.h"
#include "platform/render/TextAlignment.h"
#include "platform/render/Texture.h"

namespace engine {

// One corner of a triangle: where (list units: world units for the world pass,
// pixels for the screen pass), which texel (u right, v down, both 0..1 over the
// texture) and a tint that multiplies the texel (a flat colour when there is no texture).
struct DrawVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// A run of text. The block is laid out on the local axes: axisX points along
// the text, axisY up its lines, both in list units per em-size unit (so a
// world label passes its transform's axes). Vertically centred on origin;
// Left starts at origin, Center straddles it, Right ends at it. Lines break at '\n'.
struct DrawText {
  std::string text;
  float emSize = 1.0f;
  TextAlignment alignment = TextAlignment::Center;
  bool bold = false;
  Color color = Color::White();
  Material material = Material::Normal;
  Vec2 origin;
  Vec2 axisX{1.0f, 0.0f};
  Vec2 axisY{0.0f, 1.0f};
};

// What renderers emit and a target draws, in order: triangles (coloured or
// textured) and text runs. Knows nothing of the platform. Consecutive triangles
// that share a texture and material join one command, so a target draws them
// with one call.
class DrawList {
 public:
  struct Command {
    enum class Kind : uint8_t { Triangles, Text, Clip };
    Kind kind = Kind::Triangles;
    Material material = Material::Normal;
    TextureId texture = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;  // indices count from firstVertex
    uint32_t indexCount = 0;
    uint32_t text = 0;        // index into texts(), for Kind::Text; into clips(), for Kind::Clip
  };

  // Starts triangles with this texture and material (continuing the last
  // command when it has the same); Vertex then returns indices for Triangle.
  void Begin(TextureId texture, Material material);
  int Vertex(Vec2 position, Vec2 uv, Color color) {
    vertices_.push_back({position, uv, color});
    return static_cast<int>(commands_.back().vertexCount++);
  }
  int Vertex(const DrawVertex& v) { return Vertex(v.position, v.uv, v.color); }
  void Triangle(int a, int b, int c) {
    indices_.insert(indices_.end(), {a, b, c});
    commands_.back().indexCount += 3;
  }
  // Two triangles a-b-c and a-c-d of a quad given around its edge.
  void Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A textured quad given by its corners and their texels, in order around it.
  void Quad(TextureId texture, Material material, const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color color);
  // A convex outline filled with a flat colour.
  void ConvexFill(const std::vector<Vec2>& outline, Color color, Material material);

  void Text(DrawText text);
  // What follows is cut to `clip` (none: drawn whole) until the next SetClip;
  // a list starts unclipped. Only a change adds a command.
  void SetClip(const ClipRect& clip);

  const std::vector<Command>& commands() const { return commands_; }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawText>& texts() const { return texts_; }
  const std::vector<ClipRect>& clips() const { return clips_; }
  bool empty() const { return commands_.empty(); }
  // Forgets the contents and keeps the memory, for the next frame.
  void Clear();

 private:
  std::vector<Command> commands_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawText> texts_;
  std::vector<ClipRect> clips_;
  ClipRect clip_;  // in force at the end of the list
};

}  // namespace engine
