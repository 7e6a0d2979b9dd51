/*
 * Checks how quads are batched: neighbours with equal texture and material share one command, and
 * anything else in between starts a new one.
 */
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void Square(DrawList& list, TextureId texture, Material material) {
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The lower corners take v = 1 and the upper ones v = 0, so v runs downward through the picture.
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
  // The two joined squares, the grayscale one, the one with texture 4, the text and the last
  // square make five.
  ASSERT_EQ(list.commands().size(), 5u);
  const DrawList::Command& joined = list.commands()[0];
  EXPECT_EQ(joined.vertexCount, 8u);
  EXPECT_EQ(joined.indexCount, 12u);
  // Indices count from the command's first vertex: the second square's start at 4.
  EXPECT_EQ(list.indices()[joined.firstIndex + 6], 4);
  EXPECT_EQ(list.commands()[3].kind, DrawList::Command::Kind::Text);
  EXPECT_EQ(list.indices()[list.commands()[4].firstIndex], 0);

  list.Clear();
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(list.vertices().empty());
}

}  // namespace
}  // namespace engine
