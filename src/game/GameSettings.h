#pragma once
#include "platform/app/Settings.h"

// The game's own settings of the engine: its name, its first scene and its page
// in the store (placeholders until a release build sets its own: ".example"
// hosts never resolve). The command line's values win where it gives them.
struct GameSettings {
  static constexpr const char* kTitle = "Twinroll";
  static constexpr const char* kStartScene = "Title";
  static constexpr const char* kStoreHost = "store.example";
  static constexpr const char* kPackageId = "com.twinroll.game";

  static void ApplyTo(engine::Settings& settings) {
    settings.title = kTitle;
    if (settings.storeHost.empty()) settings.storeHost = kStoreHost;
    if (settings.packageId.empty()) settings.packageId = kPackageId;
  }
};
