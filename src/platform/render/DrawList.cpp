/*
 * Records drawing as a sequence of commands that point into shared vertex, index, text and clip
 * arrays. Begin opens or continues a triangle command, and Vertex and Triangle then extend
 * whichever command is last. A text or clip command ends the run, so Begin is needed again before
 * more vertices.
 */
#include "platform/render/DrawList.h"

namespace engine {

void DrawList::Begin(TextureId texture, Material material) {
  if (!commands_.empty()) {
    const Command& last = commands_.back();
    // Only the last command can be continued; joining an earlier one would change the drawing
    // order.
    if (last.kind == Command::Kind::Triangles && last.texture == texture && last.material == material) return;
  }
  Command c;
  c.material = material;
  c.texture = texture;
  c.firstVertex = static_cast<uint32_t>(vertices_.size());
  c.firstIndex = static_cast<uint32_t>(indices_.size());
  commands_.push_back(c);
}

void DrawList::Quad(TextureId texture, Material material, const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color color) {
  Begin(texture, material);
  int v[4];
  for (int i = 0; i < 4; ++i) v[i] = Vertex(corners[i], uv[i], color);
  Quad(v[0], v[1], v[2], v[3]);
}

void DrawList::ConvexFill(const std::vector<Vec2>& outline, Color color, Material material) {
  if (outline.size() < 3) return;
  Begin(0, material);
  const int first = Vertex(outline[0], {}, color);
  int previous = Vertex(outline[1], {}, color);
  // A fan around the first point: five points give triangles 0-1-2, 0-2-3 and 0-3-4.
  for (size_t i = 2; i < outline.size(); ++i) {
    const int next = Vertex(outline[i], {}, color);
    Triangle(first, previous, next);
    previous = next;
  }
}

void DrawList::Text(DrawText text) {
  Command c;
  c.kind = Command::Kind::Text;
  c.material = text.material;
  c.text = static_cast<uint32_t>(texts_.size());
  texts_.push_back(std::move(text));
  commands_.push_back(c);
}

void DrawList::SetClip(const ClipRect& clip) {
  if (clip == clip_) return;
  clip_ = clip;
  Command c;
  c.kind = Command::Kind::Clip;
  c.text = static_cast<uint32_t>(clips_.size());
  clips_.push_back(clip);
  commands_.push_back(c);
}

void DrawList::Clear() {
  clips_.clear();
  // Reset along with the commands, or SetClip would skip a clip equal to the old one and the new
  // list would start uncut.
  clip_ = {};
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  texts_.clear();
}

}  // namespace engine
