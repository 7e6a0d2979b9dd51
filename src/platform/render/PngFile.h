#pragma once
#include <string>

#include "platform/render/Image.h"

namespace engine {

// Writes an RGBA image as a PNG file. False with a one-line message on failure.
bool WritePng(const std::string& path, const Image& image, std::string& error);

}  // namespace engine
