#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/app/Engine.h"

// What the fuzz targets share: a private, writable copy of the shipped assets
// into which a target writes the file under test.
namespace fuzz {

// Where the targets keep their files: $TWINROLL_FUZZ_SCRATCH, else the temp folder.
std::filesystem::path ScratchFolder();
// A copy of the assets folder made on first use, removed at exit.
const std::filesystem::path& AssetCopy();
// Options of an engine that reads the copy.
engine::EngineOptions OnAssetCopy();
// Replaces the file at path (relative to the copy) with the bytes.
void WriteAsset(std::string_view path, const uint8_t* data, size_t size);

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
