#pragma once
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/app/Settings.h"

// The game's own settings of the engine: its name, its first scene, its page in
// the store (placeholders until a release build sets its own: ".example" hosts
// never resolve) and its own command-line mode, the level check. The command
// line's values win where it gives them.
struct GameSettings {
  static constexpr engine::CommandLine::GameOption kCheckLevel{"--check-level", "FILE",
                                                               "report every error of the level file FILE and exit"};
  static constexpr engine::CommandLine::GameOption kOptions[] = {kCheckLevel};

  static constexpr const char* kTitle = "Twinroll";
  static constexpr const char* kStartScene = "Title";
  static constexpr const char* kStoreHost = "store.example";
  static constexpr const char* kPackageId = "com.twinroll.game";
  // Where the remote configuration is fetched from when --remote-config is not
  // given; empty: nowhere, so every fetch fails and Config keeps its defaults.
  static constexpr const char* kRemoteConfigUrl = "";

  static void ApplyTo(engine::Settings& settings) {
    settings.title = kTitle;
    if (settings.storeHost.empty()) settings.storeHost = kStoreHost;
    if (settings.packageId.empty()) settings.packageId = kPackageId;
    if (settings.remoteConfig.empty()) settings.remoteConfig = kRemoteConfigUrl;
  }

  // The level file --check-level names; empty for a normal run.
  static std::string CheckLevelFile(const engine::Settings& settings) {
    const auto found = settings.gameOptions.find(kCheckLevel.name);
    return found == settings.gameOptions.end() ? std::string() : found->second;
  }
};
