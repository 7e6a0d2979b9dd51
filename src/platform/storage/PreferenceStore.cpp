#include "platform/storage/PreferenceStore.h"

#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/data/JsonParse.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

PreferenceStore::PreferenceStore(const std::filesystem::path& directory) : file_(directory / kFileName) { Load(); }

void PreferenceStore::Load() {
  values_.clear();
  std::error_code ec;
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

bool PreferenceStore::Save() const {
  if (file_.empty()) return true;
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_) json[key] = value;
  return AtomicFile::Write(file_, json.dump(2) + "\n");
}

PreferenceStore& PreferenceStore::Shared() {
  static PreferenceStore store;
  return store;
}

void PreferenceStore::UseDirectory(const std::filesystem::path& directory) {
  Shared() = directory.empty() ? PreferenceStore() : PreferenceStore(directory);
}

}  // namespace engine
