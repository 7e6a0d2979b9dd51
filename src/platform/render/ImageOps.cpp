/*
 * Works on whole RGBA images in memory, four bytes per pixel. The grey and half-size versions are
 * returned as new images, while BleedEdges changes its argument in place.
 */
#include "platform/render/ImageOps.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t* PixelAt(Image& image, int x, int y) {
  return &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
}

}  // namespace

Image GrayscaleOf(const Image& image) {
  Image out = image;
  for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
    // The weights add up to 1000 and the 500 rounds to nearest, so white stays (255000 + 500) /
    // 1000 = 255.
    const int luma = (299 * out.pixels[i] + 587 * out.pixels[i + 1] + 114 * out.pixels[i + 2] + 500) / 1000;
    out.pixels[i] = out.pixels[i + 1] = out.pixels[i + 2] = static_cast<uint8_t>(luma);
  }
  return out;
}

Image HalfSizeOf(const Image& image) {
  Image out(std::max(1, (image.width + 1) / 2), std::max(1, (image.height + 1) / 2));
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      float sum[3] = {0, 0, 0}, alpha = 0.0f;
      int count = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          // With an odd width or height the last blocks hang over the edge; the missing pixels are
          // left out of count so they do not thin the alpha.
          if (!image.Contains(2 * x + dx, 2 * y + dy)) continue;
          const Rgba c = image.At(2 * x + dx, 2 * y + dy);
          // One opaque red pixel among three clear ones sums to 65025 red over 255 alpha: the
          // colour stays 255 and the alpha becomes 63.75, rounded to 64.
          sum[0] += c.r * c.a, sum[1] += c.g * c.a, sum[2] += c.b * c.a;
          alpha += c.a;
          ++count;
        }
      uint8_t* p = PixelAt(out, x, y);
      for (int k = 0; k < 3; ++k) p[k] = alpha > 0.0f ? static_cast<uint8_t>(std::lround(sum[k] / alpha)) : 0;
      p[3] = static_cast<uint8_t>(std::lround(alpha / std::max(count, 1)));
    }
  return out;
}

void BleedEdges(Image& image) {
  // Neighbours are read from a copy, so colour spreads by exactly one pixel and does not depend on
  // the scan order.
  const Image source = image;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      if (source.At(x, y).a != 0) continue;
      int sum[3] = {0, 0, 0}, count = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const Rgba n = source.At(x + dx, y + dy);
          if (n.a == 0) continue;
          sum[0] += n.r, sum[1] += n.g, sum[2] += n.b;
          ++count;
        }
      if (count == 0) continue;
      // Only the colour bytes are written; alpha stays 0 and the pixel remains invisible.
      uint8_t* p = PixelAt(image, x, y);
      for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(sum[k] / count);
    }
}

}  // namespace engine
