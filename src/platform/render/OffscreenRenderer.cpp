/*
 * Puts the engine's scenes into a picture in memory: Create makes the software target, both draw
 * calls hand its canvas the target's own size, and ReadPixels returns the result.
 */
#include "platform/render/OffscreenRenderer.h"

#include "platform/render/sdl/SoftwareTarget.h"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height, std::string& error) {
  auto target = sdl::SoftwareTarget::Create(width, height, error);
  if (!target) return nullptr;
  // The constructor is private, so make_unique could not call it.
  return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(target)));
}

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<sdl::SoftwareTarget> target) : target_(std::move(target)) {}
// Defined here because deleting target_ needs the complete SoftwareTarget.
OffscreenRenderer::~OffscreenRenderer() = default;

int OffscreenRenderer::width() const { return target_->width(); }
int OffscreenRenderer::height() const { return target_->height(); }
void OffscreenRenderer::Draw(Engine& engine) { target_->canvas().DrawScenes(engine, width(), height()); }
void OffscreenRenderer::DrawAsWindow(Engine& engine) { target_->canvas().DrawWindow(engine, width(), height()); }
Image OffscreenRenderer::ReadPixels() const { return target_->ReadPixels(); }

}  // namespace engine
