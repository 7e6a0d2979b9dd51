/*
 * Checks how a draw list turns drawing calls into commands over shared vertex and index arrays,
 * and how clip rectangles combine. Neighbouring triangles share a command until the texture,
 * material or clip changes or text comes between, so the order of the calls decides the command
 * count. Clear empties the list and resets its clip.
 */
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Adds a unit square of 4 vertices and 6 indices, the units behind the counts checked below.
void Square(DrawList& list, TextureId texture, Material material) {
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  list.Quad(texture, material, corners, uv, Color::White());
}

TEST(DrawListTest, TrianglesJoinTheLastCommandOnlyWithTheSameTextureAndMaterial) {
  DrawList list;
  Square(list, 3, Material::Normal);
  Square(list, 3, Material::Normal);  // joins
  Square(list, 3, Material::Grayscale);
  Square(list, 4, Material::Grayscale);
  DrawText hi;
  hi.text = "hi";
  list.Text(hi);
  Square(list, 4, Material::Grayscale);  // text between: a new command
  // The five are the joined pair, the grayscale square on texture 3, the one on texture 4, the
  // text, and the square after it.
  ASSERT_EQ(list.commands().size(), 5u);
  const DrawList::Command& joined = list.commands()[0];
  EXPECT_EQ(joined.vertexCount, 8u);
  EXPECT_EQ(joined.indexCount, 12u);
  // Indices count from the command's first vertex: the second square's start at 4.
  EXPECT_EQ(list.indices()[joined.firstIndex + 6], 4);
  EXPECT_EQ(list.commands()[3].kind, DrawList::Command::Kind::Text);
  // Counting starts again at 0 for this command, although earlier squares already fill the shared
  // vertex array.
  EXPECT_EQ(list.indices()[list.commands()[4].firstIndex], 0);

  list.Clear();
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(list.vertices().empty());
}

// A clip is a command only where it changes, and it splits the triangles
// around it even when their texture and material match.
TEST(DrawListTest, ClipsAreCommandsWhereTheyChange) {
  using Kind = DrawList::Command::Kind;
  const ClipRect box = ClipRect::Of({10, 10}, {50, 40});
  DrawList list;
  list.SetClip(ClipRect::None());  // already unclipped: nothing
  Square(list, 3, Material::Normal);
  list.SetClip(box);
  list.SetClip(box);
  Square(list, 3, Material::Normal);
  list.SetClip(ClipRect::None());
  ASSERT_EQ(list.commands().size(), 4u);
  EXPECT_EQ(list.commands()[0].kind, Kind::Triangles);
  EXPECT_EQ(list.commands()[1].kind, Kind::Clip);
  // For a clip command the text field holds the index into clips().
  EXPECT_EQ(list.clips()[list.commands()[1].text], box);
  EXPECT_EQ(list.commands()[2].kind, Kind::Triangles);
  EXPECT_FALSE(list.clips()[list.commands()[3].text].enabled);

  list.Clear();
  list.SetClip(box);
  EXPECT_EQ(list.commands().size(), 1u) << "a cleared list starts unclipped";
}

TEST(ClipRectTest, NestedClipsIntersect) {
  const ClipRect a = ClipRect::Of({0, 0}, {100, 50});
  EXPECT_EQ(ClipRect::None().Intersect(a), a);
  EXPECT_EQ(a.Intersect(ClipRect::None()), a);
  // The overlap takes the larger of the minimum corners and the smaller of the maximum ones.
  EXPECT_EQ(a.Intersect(ClipRect::Of({60, 20}, {200, 200})), ClipRect::Of({60, 20}, {100, 50}));
  const ClipRect apart = a.Intersect(ClipRect::Of({150, 0}, {200, 50}));
  EXPECT_TRUE(apart.Empty()) << "no overlap clips everything";
  EXPECT_FALSE(apart.Contains({150, 10}));
  // The probes sit on the near edges of the two separate rectangles, and an empty clip contains
  // neither.
  EXPECT_FALSE(apart.Contains({100, 10}));
  EXPECT_TRUE(ClipRect::None().Contains({-1e6f, 1e6f}));
}

}  // namespace
}  // namespace engine
