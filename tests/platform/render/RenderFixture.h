#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"

namespace engine::test {

constexpr Color kBackground = Color::Hex(0x000080);
constexpr Rgba kNavy{0, 0, 128, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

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
    return image ? *image : Image(width, height);
  }

  // The pixel whose square holds the world point.
  static Rgba At(const Image& image, Vec2 world, float orthographicSize = 5.0f) {
    const Viewport view{{}, orthographicSize, image.width, image.height};
    const Vec2 p = view.WorldToPixel(world);
    return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  Engine engine;
  Scene& scene;
  Camera* camera;  // non-owning: owned by the scene
};

inline std::string ToString(Rgba c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) + ")";
}

inline ::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 2) {
  auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ToString(actual) << " is not " << ToString(expected);
}

}  // namespace engine::test
