#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "game/GameRegistration.h"
#include "platform/app/PlatformComponents.h"
#include "services/GameServices.h"

namespace fuzz {

void RegisterEverything() {
  static const bool done = [] {
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
    GameServices::Install({});  // saves and analytics in memory
    return true;
  }();
  (void)done;
}

const std::filesystem::path& AssetCopy() {
  static const std::filesystem::path root = [] {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("twinroll-fuzz-assets-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(TWINROLL_ASSET_DIR, dir, fs::copy_options::recursive);
    std::atexit([] { std::error_code ec; fs::remove_all(AssetCopy(), ec); });
    return dir;
  }();
  return root;
}

engine::EngineOptions OnAssetCopy() {
  engine::EngineOptions options;
  options.assetRoot = AssetCopy().string();
  return options;
}

void WriteAsset(std::string_view path, const uint8_t* data, size_t size) {
  std::ofstream out(AssetCopy() / path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
