#pragma once
#include <optional>
#include <string>

#include "platform/render/Image.h"

namespace engine {

class Engine;

inline constexpr int kScreenshotWidth = 1280;
inline constexpr int kScreenshotHeight = 720;

// Draws the engine's scenes as the window would show them, into an offscreen
// software target of the given size. Needs no display. Empty with a one-line
// message when the target or the fonts cannot be made.
std::optional<Image> Screenshot(Engine& engine, int width, int height, std::string& error);

// As a window of that size shows the scenes: a portrait window shows the game
// letterboxed in its 4:3 game area (GameArea). Lay the interface out for the
// game area's size first (the input system's screen size).
std::optional<Image> WindowScreenshot(Engine& engine, int width, int height, std::string& error);

// The full-screen message a window shows instead of a scene that failed to
// load, drawn offscreen the same way.
std::optional<Image> MessageScreenshot(const std::string& message, int width, int height, std::string& error);

// Screenshot at width x height written to a PNG file.
bool SaveScreenshot(Engine& engine, const std::string& path, std::string& error, int width = kScreenshotWidth,
                    int height = kScreenshotHeight);

}  // namespace engine
