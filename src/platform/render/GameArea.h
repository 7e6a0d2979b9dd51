#pragma once

namespace engine {

// The part of a window (or a screenshot) that the game is drawn in, in pixels
// from the top-left corner.
struct GameArea {
  // The narrowest shape the game is laid out for; a narrower target (a portrait
  // window) shows the game letterboxed in the widest area of this shape that
  // fits, centred, with bars above and below.
  static constexpr int kNarrowestWidth = 4;
  static constexpr int kNarrowestHeight = 3;

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  static GameArea Of(int targetWidth, int targetHeight);
  bool letterboxed(int targetHeight) const { return height < targetHeight; }
};

}  // namespace engine
