/*
 * Fits the game's area into a target: all of it when wide enough, otherwise full width and centred
 * vertically.
 */
#include "platform/render/GameArea.h"

namespace engine {

GameArea GameArea::Of(int targetWidth, int targetHeight) {
  if (targetWidth <= 0 || targetHeight <= 0) return {0, 0, targetWidth, targetHeight};
  // Whole numbers: 4:3 or wider is width * 3 >= height * 4.
  if (targetWidth * kNarrowestHeight >= targetHeight * kNarrowestWidth) return {0, 0, targetWidth, targetHeight};
  // A 600 by 1000 target gives height 450 and y 275.
  const int height = targetWidth * kNarrowestHeight / kNarrowestWidth;
  return {0, (targetHeight - height) / 2, targetWidth, height};
}

}  // namespace engine
