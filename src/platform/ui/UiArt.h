#pragma once
#include <string>
#include <string_view>

namespace engine {
class TextureLibrary;
}

namespace engine::ui {

// White interface pictures for Image to tint, drawn on first use at 100
// pixels per unit (one texel per canvas unit):
//   ui/rounded          64x64 rounded box, corners 20, sliced border 24
//   ui/rounded_outline  the same box's 4-texel rim, sliced border 24
//   ui/circle           a 128-texel disc
//   ui/ring             a 128-texel ring, 10 texels wide
//   ui/check            a tick mark, 64x64
//   ui/arrow            a rounded triangle pointing right, 64x64
class UiArt {
 public:
  // Adds the recipes (nothing is drawn yet). Safe to call again.
  static void Register(TextureLibrary& library);
  // The library name of one of these pictures (in the ui folder above).
  static std::string Name(std::string_view picture);
};

}  // namespace engine::ui
