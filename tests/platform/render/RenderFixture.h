/*
 * Gives render tests an engine with a camera in its active scene, helpers that add objects and
 * sprites, and a way to read back what was drawn. A test places things in world units, takes a
 * picture with Shot(), finds the pixel for a world point with At() and compares it using Near().
 * Test textures go into the global library under a name that renderers can then refer to.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TextureLibrary.h"

namespace engine::test {

// The same colour as kNavy, once as the camera takes it and once as a pixel reads; change both
// together, since tests expect kNavy wherever nothing is drawn.
constexpr Color kBackground = Color::Hex(0x000080);
constexpr Rgba kNavy{0, 0, 128, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Adds (or replaces) a test picture made pixel by pixel, rows from the top.
inline TextureId AddPattern(const std::string& name, int width, int height, float pixelsPerUnit,
                            const std::function<Rgba(int x, int y)>& pixel, SliceBorder border = {}) {
  Texture texture;
  texture.image = Image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba c = pixel(x, y);
      // Four bytes per pixel, row after row: in a picture 8 wide, pixel (3, 2) starts at byte (2 *
      // 8 + 3) * 4 = 76.
      uint8_t* p = &texture.image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  texture.pixelsPerUnit = pixelsPerUnit;
  texture.border = border;
  return TextureLibrary::Global().Add(name, std::move(texture));
}

// A 200x100 picture of a camera at the origin with orthographicSize 5:
// ten pixels per world unit, x in [-10, 10], y in [-5, 5].
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 100;

  RenderFixture() : scene(engine.scenes().activeScene()) {
    GameObject& go = scene.CreateGameObject("Camera");
    camera = &go.AddComponent<Camera>();
    camera->backgroundColor = kBackground;
  }

  GameObject& Object(Vec2 at, const char* name = "Object") {
    GameObject& go = scene.CreateGameObject(name);
    go.transform().SetPosition(at);
    return go;
  }

  SpriteRenderer& Sprite(Vec2 at, Vec2 size, Color color, SpriteShape shape = SpriteShape::Rectangle) {
    GameObject& go = scene.CreateGameObject("Sprite");
    go.transform().SetPosition(at);
    auto& s = go.AddComponent<SpriteRenderer>();
    s.size = size;
    s.color = color;
    s.shape = shape;
    return s;
  }

  Image Shot(int width = kWidth, int height = kHeight) {
    std::string error;
    std::optional<Image> image = Screenshot(engine, width, height, error);
    EXPECT_TRUE(image.has_value()) << error;
    // A failed shot has already been recorded as a test failure; an image of the requested size
    // lets the pixel reads that follow stay in range.
    return image ? *image : Image(width, height);
  }

  // The pixel whose square holds the world point.
  static Rgba At(const Image& image, Vec2 world, float orthographicSize = 5.0f) {
    // Assumes a camera at the origin; a test that changes the camera's size must pass it here too.
    // In the default picture, world (2, 1) is pixel ((2 + 10) * 10, (5 - 1) * 10) = (120, 40), as
    // pixel rows run downwards. The point must lie inside the view.
    const Viewport view{{}, orthographicSize, image.width, image.height};
    const Vec2 p = view.WorldToPixel(world);
    return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  // Must be declared before scene, which the constructor binds to this engine's active scene;
  // members are initialised in order of declaration.
  Engine engine;
  Scene& scene;
  Camera* camera;  // non-owning: owned by the scene
};

inline std::string ToString(Rgba c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) + ")";
}

// Allows each channel a small difference for rounding in blending and rasterising. Alpha is not
// compared, though a failure prints it.
inline ::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 2) {
  auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ToString(actual) << " is not " << ToString(expected);
}

}  // namespace engine::test
