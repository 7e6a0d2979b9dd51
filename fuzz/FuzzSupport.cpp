#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace fuzz {

namespace {

// Removes its folder when the process ends normally.
struct FolderRemover {
  std::filesystem::path folder;
  ~FolderRemover() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

}  // namespace

std::filesystem::path ScratchFolder() {
  // libFuzzer may end the process without running atexit handlers: CTest's
  // runs name a folder of their own (TWINROLL_FUZZ_SCRATCH), emptied by the next run.
  const char* scratch = std::getenv("TWINROLL_FUZZ_SCRATCH");
  const std::filesystem::path folder =
      scratch && *scratch ? std::filesystem::path(scratch) : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(folder);
  return folder;
}

const std::filesystem::path& AssetCopy() {
  static const std::filesystem::path root = [] {
    namespace fs = std::filesystem;
    const fs::path dir = ScratchFolder() / ("twinroll-fuzz-assets-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(TWINROLL_ASSET_DIR, dir, fs::copy_options::recursive);
    return dir;
  }();
  static const FolderRemover remover{root};  // made after root, so it goes first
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
