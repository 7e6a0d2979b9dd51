#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the command line asked for. Defaults are a plain windowed run.
struct Settings {
  std::string scene;          // empty: the application's start scene
  bool headless = false;      // no window, no audio device, no display needed
  std::optional<int> frames;  // empty: until closed (window) or kDefaultHeadlessFrames
  std::string dataDir;        // saves and preferences; empty: the platform default
  std::string assetDir;       // scenes, prefabs, data; empty: the build's asset folder
  uint64_t seed = 1;
  std::string inputFile;      // input script to replay
  std::string recordFile;     // where to record the input script
  std::vector<std::string> trace;  // object names reported after every frame
  std::string screenshot;     // PNG written after the last frame
  bool offline = false;
  std::string ads;            // ads network mode
  std::string remoteConfig;   // remote configuration URL; empty: none
  std::string storeHost;      // store listing host; empty: the built-in default
  std::string packageId;      // package identifier in the store; empty: the built-in default
  std::map<std::string, std::string, std::less<>> gameOptions;  // the game's own options, by name
  std::string title;          // the window's title: the game's name, set by the game

  static constexpr int kDefaultHeadlessFrames = 600;
};

}  // namespace engine
