/*
 * Checks the art library's pictures as the global texture library delivers them. One test walks
 * every listed name for visible pixels and usable borders; the other compares red and blue pairs
 * with their hue taken away. Both fetch through one helper that reports a missing picture by name
 * and still hands back a texture.
 */
#include "art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/TextureLibrary.h"

namespace art {
namespace {

using engine::Image;
using engine::Rgba;
using engine::Texture;
using engine::TextureLibrary;

// The fallback is static because a reference is returned, and a local one would be gone by then.
const Texture& Art(const std::string& name) {
  const Texture* texture = TextureLibrary::Global().Get(name);
  EXPECT_NE(texture, nullptr) << name;
  static const Texture kNone;
  return texture ? *texture : kNone;
}

TEST(ArtLibraryTest, EveryPictureIsDrawnWithSomethingOpaqueAndBordersInsideIt) {
  const std::vector<std::string> names = ArtLibrary::Names();
  for (Theme theme : {Theme::Forest, Theme::Factory})
    for (std::string_view element : ArtLibrary::ThemedElements())
      EXPECT_NE(std::find(names.begin(), names.end(), ArtLibrary::Name(theme, element)), names.end()) << element;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Texture& t = Art(name);
    ASSERT_GT(t.image.width, 0);
    ASSERT_GT(t.image.height, 0);
    EXPECT_GT(t.pixelsPerUnit, 0.0f);
    int opaque = 0;  // pixels that clearly show
    // Pixels are four bytes with alpha last, so the walk starts at byte 3 and steps by 4.
    for (size_t i = 3; i < t.image.pixels.size(); i += 4) opaque += t.image.pixels[i] > 160;
    EXPECT_GT(opaque, 0);
    // Strictly less, so a stretchable middle remains: borders of 10 and 10 need a width of at
    // least 21.
    EXPECT_LT(t.border.left + t.border.right, t.image.width);
    EXPECT_LT(t.border.bottom + t.border.top, t.image.height);
  }
}

// What a colour-blind eye keeps of a picture: for each pixel, empty, tinted
// (strongly coloured, whatever the hue) or neutral (white, grey, ink).
enum class Tone { Empty, Tinted, Neutral };
// (200, 120, 110) has a spread of 90, and 9000 > 7000 makes it tinted; (200, 190, 180) gives 2000
// and is neutral. A brightest channel of 60 or less counts as ink whatever its hue.
Tone ToneOf(Rgba c) {
  if (c.a < 128) return Tone::Empty;
  const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  return hi > 60 && (hi - lo) * 100 > 35 * hi ? Tone::Tinted : Tone::Neutral;
}

TEST(ArtLibraryTest, RedAndBlueThingsDifferInShapeNotOnlyInColour) {
  const std::pair<const char*, const char*> pairs[] = {{"ball_red", "ball_blue"},
                                                        {"key_red", "key_blue"},
                                                        {"forest/gate_red", "forest/gate_blue"},
                                                        {"factory/gate_red", "factory/gate_blue"},
                                                        {"forest/slide_frame_red", "forest/slide_frame_blue"},
                                                        {"forest/slide_leaf_red", "forest/slide_leaf_blue"},
                                                        {"factory/slide_frame_red", "factory/slide_frame_blue"},
                                                        {"factory/slide_leaf_red", "factory/slide_leaf_blue"}};
  for (const auto& [red, blue] : pairs) {
    SCOPED_TRACE(red);
    const Image& a = Art(red).image;
    const Image& b = Art(blue).image;
    // Equal sizes are required because both pictures are read at the same x and y below.
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    int differ = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) differ += ToneOf(a.At(x, y)) != ToneOf(b.At(x, y));
    // Recoloured copies would differ in a few shading pixels at most; a mark
    // of its own differs over a blot of at least some 8 x 8 texels.
    EXPECT_GT(differ, 64);
  }
}

}  // namespace
}  // namespace art
