/*
 * Checks that an image holds four bytes per pixel and writes it through libpng's simplified API.
 */
#include "platform/render/PngFile.h"

#include <png.h>

namespace engine {

bool WritePng(const std::string& path, const Image& image, std::string& error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    error = "cannot write " + path + ": the image is empty";
    return false;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  // The zeros mean no conversion to 8 bits and tightly packed rows; the null is the colour map,
  // which RGBA lacks.
  const bool ok = png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
  if (!ok) error = "cannot write " + path + ": " + png.message;
  png_image_free(&png);
  return ok;
}

}  // namespace engine
