/*
 * Draws red things at the origin, reads the pixel back, then switches the renderer to the
 * grayscale material and expects the same place to turn grey. The cases are factories run one at a
 * time, so a renderer enters the scene just before its own shots and is switched off after them.
 * Text is checked apart by counting pixels, because no single pixel is sure to lie on a glyph.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteShapeRenderer.h"

namespace engine::test {
namespace {

// Red in grey: its luminance, 0.299 of full.
constexpr Rgba kRedAsGrey{76, 76, 76, 255};

class MaterialTest : public RenderFixture {
 protected:
  // 8 pixels at 4 per unit make a picture 2 units wide, in plain red, so any texel sampled gives
  // the same colour.
  MaterialTest() { AddPattern("test/red", 8, 8, 4.0f, [](int, int) { return kRed; }); }
};

TEST_F(MaterialTest, GrayscaleTurnsEveryKindOfRendererGrey) {
  struct Case {
    const char* name;
    std::function<Renderer2D&()> make;  // something red covering the origin
  };
  const std::vector<Case> cases = {
      {"flat sprite", [this]() -> Renderer2D& { return Sprite({0, 0}, {2, 2}, Color(1, 0, 0)); }},
      {"textured sprite",
       [this]() -> Renderer2D& {
         SpriteRenderer& s = Sprite({0, 0}, {1, 1}, Color::White());
         s.sprite = "test/red";
         return s;
       }},
      {"tinted texture",
       [this]() -> Renderer2D& {
         SpriteRenderer& s = Sprite({0, 0}, {1, 1}, Color(1, 0, 0));
         s.sprite = "fx/dot";  // white art, tinted red
         s.transform().SetLocalScale({5, 5, 1});
         return s;
       }},
      {"line",
       [this]() -> Renderer2D& {
         auto& l = Object({}).AddComponent<LineRenderer>();
         l.positions = {{-2, 0, 0}, {2, 0, 0}};
         l.width = 1.0f;
         l.color = Color(1, 0, 0);
         return l;
       }},
      {"sprite shape",
       [this]() -> Renderer2D& {
         auto& s = Object({}).AddComponent<SpriteShapeRenderer>();
         s.color = Color(1, 0, 0);
         return s;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renderer2D& r = c.make();
    // The red shot comes first to prove that the renderer covers the probed pixel; grey alone
    // would not show what was there before.
    EXPECT_TRUE(Near(At(Shot(), {0, 0}), kRed));
    r.material = Material::Grayscale;
    EXPECT_TRUE(Near(At(Shot(), {0, 0}), kRedAsGrey));
    // The object stays in the scene, so it must be hidden or it could cover the next case's
    // renderer.
    r.gameObject().SetActive(false);
  }
}

TEST_F(MaterialTest, GrayscaleTextKeepsItsShapeInGrey) {
  auto& label = Object({0, 0}).AddComponent<TextLabel>();
  label.text = "MMM";
  label.size = 2.0f;
  label.color = Color(1, 0, 0);
  label.material = Material::Grayscale;
  const Image shot = Shot();
  int grey = 0, coloured = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const Rgba c = shot.At(x, y);
      // The navy background has r and g both 0, so grey edges blended over it keep r equal to g
      // and still count; r above 40 leaves the bare background out.
      if (c.r > 40 && c.r == c.g) ++grey;
      if (c.r > c.g + 8) ++coloured;
    }
  EXPECT_GT(grey, 50);
  EXPECT_EQ(coloured, 0);
}

}  // namespace
}  // namespace engine::test
