/*
 * Takes one-off pictures: each call makes its own offscreen target, draws once and reads the
 * pixels back, with an empty result when no target can be made.
 */
#include "platform/render/Screenshot.h"

#include "platform/render/OffscreenRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/sdl/SoftwareTarget.h"

namespace engine {

std::optional<Image> Screenshot(Engine& engine, int width, int height, std::string& error) {
  auto target = OffscreenRenderer::Create(width, height, error);
  if (!target) return std::nullopt;
  target->Draw(engine);
  return target->ReadPixels();
}

std::optional<Image> WindowScreenshot(Engine& engine, int width, int height, std::string& error) {
  auto target = OffscreenRenderer::Create(width, height, error);
  if (!target) return std::nullopt;
  target->DrawAsWindow(engine);
  return target->ReadPixels();
}

std::optional<Image> MessageScreenshot(const std::string& message, int width, int height, std::string& error) {
  // Goes to SoftwareTarget directly, since DrawMessage needs no engine and OffscreenRenderer
  // offers only scene drawing.
  auto target = sdl::SoftwareTarget::Create(width, height, error);
  if (!target) return std::nullopt;
  target->canvas().DrawMessage(message, width, height);
  return target->ReadPixels();
}

bool SaveScreenshot(Engine& engine, const std::string& path, std::string& error, int width, int height) {
  std::optional<Image> image = Screenshot(engine, width, height, error);
  // A failed Screenshot has already filled error, and the short circuit keeps WritePng from
  // running on an empty image.
  return image && WritePng(path, *image, error);
}

}  // namespace engine
