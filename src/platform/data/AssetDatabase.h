#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Asset.h"
#include "platform/data/Json.h"
#include "platform/data/Registries.h"

namespace engine::data {

class Prefab;

// Loads assets by path under one root folder on first use and keeps them for
// its own lifetime, so Ref<Prefab> and friends stay valid while it lives.
// A path is "folder/name" without extension ("prefabs/Coin", "data/SkinData");
// its first folder picks the loader. Prefabs and data assets are built in;
// other subsystems add theirs (skeletons, sounds) with RegisterLoader.
class AssetDatabase {
 public:
  using Loader = std::function<std::unique_ptr<Asset>(AssetDatabase&, const std::string& path, std::string& error)>;

  explicit AssetDatabase(std::string root = DefaultRoot(), Registries registries = {});
  ~AssetDatabase();
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  // The build's asset folder (TWINROLL_ASSET_DIR).
  static std::string DefaultRoot();
  const std::string& root() const { return root_; }
  const Registries& registries() const { return registries_; }

  void RegisterLoader(std::string folder, Loader loader);

  // Cached after the first success; a failure is not cached, so it reports again.
  Asset* LoadAsset(std::string_view path, std::string& error);
  template <class T>
  T* Load(std::string_view path, std::string& error) {
    Asset* asset = LoadAsset(path, error);
    if (!asset) return nullptr;
    if (T* typed = dynamic_cast<T*>(asset)) return typed;
    error = "\"@" + std::string(path) + "\" is a " + asset->TypeName() + ", not the type asked for";
    return nullptr;
  }
  // As above; the message of a failure is kept in lastError().
  template <class T>
  T* Load(std::string_view path) {
    return Load<T>(path, lastError_);
  }
  Prefab* LoadPrefab(std::string_view name, std::string& error);  // "Coin": prefabs/Coin
  // An asset reference as written in data files: "@prefabs/Coin".
  Object* ResolveRef(std::string_view text, std::string& error);
  const std::string& lastError() const { return lastError_; }

  // Loads every file of a folder (not its subfolders), in name order; stops at the first error.
  bool LoadAll(std::string_view folder, std::string& error);

  // Loaded assets of a type, in path order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> out;
    for (const auto& [path, asset] : assets_)
      if (T* t = dynamic_cast<T*>(asset.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* Find() const {
    std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }

  // Where a path's file is, and how messages name it ("assets/scenes/Title.json").
  std::string FilePath(std::string_view path) const;
  std::string DisplayPath(std::string_view path) const;
  // A file is there for the path (it may still fail to load).
  bool Exists(std::string_view path) const;
  // Reads and parses a file (comments allowed, duplicate keys refused).
  bool ReadJson(std::string_view path, Json& out, std::string& error) const;

 private:
  std::string root_;
  Registries registries_;
  std::map<std::string, Loader, std::less<>> loaders_;
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;
  std::vector<std::string> loading_;  // paths being loaded, to refuse cycles
  std::string lastError_;
};

}  // namespace engine::data
