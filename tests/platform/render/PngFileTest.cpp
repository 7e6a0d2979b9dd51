/*
 * Writes small images with WritePng, reads them back through libpng itself rather than through the
 * engine, and checks that a failed write puts the file's path in the error text.
 */
#include "platform/render/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

namespace engine {
namespace {

std::filesystem::path Scratch(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("twinroll_png_") + name);
}

TEST(PngFileTest, WritesPixelsThatReadBackTheSame) {
  Image image(3, 2);
  // 3 * 2 pixels of 4 bytes give 24 values from 1 to 231, all different and below 256, so a
  // swapped channel, pixel or row would show.
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 10 + 1);
  const std::string path = Scratch("roundtrip.png").string();
  std::string error;
  ASSERT_TRUE(WritePng(path, image, error)) << error;

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&png, path.c_str())) << png.message;
  // Asking for RGBA makes libpng deliver four bytes per pixel, the same layout as Image, so the
  // buffers compare directly.
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> read(PNG_IMAGE_SIZE(png));
  ASSERT_TRUE(png_image_finish_read(&png, nullptr, read.data(), 0, nullptr)) << png.message;
  EXPECT_EQ(png.width, 3u);
  EXPECT_EQ(png.height, 2u);
  EXPECT_EQ(read, image.pixels);
  std::filesystem::remove(path);
}

TEST(PngFileTest, FailuresNameTheFile) {
  std::string error;
  // The folder in this path does not exist, so the file cannot be opened.
  const std::string missingDir = Scratch("no_such_dir/shot.png").string();
  EXPECT_FALSE(WritePng(missingDir, Image(2, 2), error));
  EXPECT_NE(error.find(missingDir), std::string::npos) << error;

  error.clear();
  EXPECT_FALSE(WritePng(Scratch("empty.png").string(), Image(), error));
  EXPECT_NE(error.find("empty.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
