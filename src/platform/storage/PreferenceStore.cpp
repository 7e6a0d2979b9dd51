/*
 * Keeps integers in a map that the getters and setters use directly, and exchanges that map with
 * one JSON file as a whole. With a directory, construction loads the map and then creates the
 * writer; Save stages the map as a JSON object, and Tick, Flush and WaitIdle only drive the
 * writer. Without a directory there is no writer, so those calls do nothing and the store counts
 * as idle.
 */
#include "platform/storage/PreferenceStore.h"

#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/data/JsonParse.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/SaveDisk.h"
#include "platform/storage/SaveWriter.h"

namespace engine {

namespace {
constexpr const char* kStaged = "preferences";  // the writer's one record: the whole file
}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::filesystem::path& directory)
    : PreferenceStore(directory, SaveDisk::Atomic()) {}

// The writer's job holds the path and the disk, never the store, which moves.
PreferenceStore::PreferenceStore(const std::filesystem::path& directory, SaveDisk& disk)
    : file_(directory / kFileName) {
  Load();
  writer_ = std::make_unique<SaveWriter>(
      SaveWriter::WholeFile(file_, disk, kStaged),
      [](const std::string& line) { std::cerr << "preference store: " << line << '\n'; }, file_.string());
}

// Defaulted here because destroying or moving the unique_ptr needs SaveWriter complete, and the
// header only declares it.
PreferenceStore::~PreferenceStore() = default;
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;

void PreferenceStore::Load() {
  values_.clear();
  std::error_code ec;
  // A missing file returns without a message; symlink_status does not follow links, so a dangling
  // link still goes on to the read.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) return;
  std::string error;
  const auto text = AtomicFile::Read(file_, error);
  if (!text) {
    std::cerr << "preference store: " << file_.filename().string() << ' ' << error << "; starting from defaults\n";
    return;
  }
  data::Json json;
  if (!data::ParseJson(*text, json, error) || !json.is_object()) return;
  for (const auto& [key, value] : json.items()) {
    // A bad entry costs only itself: 1.5, true or a text is skipped, as is 2147483648, one above
    // the int32_t maximum, and GetInt then gives the caller's default.
    if (!value.is_number_integer()) continue;
    const auto v = value.get<int64_t>();
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
      values_[key] = static_cast<int32_t>(v);
  }
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { values_.insert_or_assign(std::string(key), value); }

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void PreferenceStore::Save() {
  if (!writer_) return;
  SaveWriter::Records json = SaveWriter::Records::object();
  for (const auto& [key, value] : values_) json[key] = value;
  writer_->Stage(kStaged, std::move(json));
}

void PreferenceStore::Tick(double now) {
  if (writer_) writer_->Tick(now);
}

void PreferenceStore::Flush() {
  if (writer_) writer_->Flush();
}

bool PreferenceStore::WaitIdle() { return !writer_ || writer_->WaitIdle(); }

bool PreferenceStore::dirty() const { return writer_ && writer_->dirty(); }

bool PreferenceStore::idle() const { return !writer_ || writer_->idle(); }

PreferenceStore& PreferenceStore::Shared() {
  static PreferenceStore store;
  return store;
}

void PreferenceStore::UseDirectory(const std::filesystem::path& directory) {
  Shared().WaitIdle();  // on disk before a store on the same directory reads it
  // The new store loads its file before the assignment ends the old writer. Shared() stays the
  // same object, so references to it remain valid, but values set and never saved are dropped.
  Shared() = directory.empty() ? PreferenceStore() : PreferenceStore(directory);
}

}  // namespace engine
