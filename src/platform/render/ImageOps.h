#pragma once
#include "platform/render/Image.h"

namespace engine {

// The same picture in grey (Rec. 601 luma), alpha kept.
Image GrayscaleOf(const Image& image);

// Half the size each way (rounded up), each pixel the alpha-weighted mean of
// the two-by-two block it covers, so transparent texels do not darken edges.
// Targets use it to draw a picture shrunk on screen without sparkle.
Image HalfSizeOf(const Image& image);

// Gives fully transparent pixels the colour of their painted neighbours, so a
// filtered edge fades out in its own colour instead of through black.
void BleedEdges(Image& image);

}  // namespace engine
