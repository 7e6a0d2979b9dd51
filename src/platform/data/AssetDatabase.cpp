/*
 * Turns a path such as "prefabs/Coin" into a loaded asset, held in a map that owns it. LoadAsset
 * picks a loader by the first folder; the built-in loaders read the file through ReadJson and may
 * call back into the database for the assets it refers to, so loads can nest. A stack of the paths
 * in progress stops cycles. Failures come back as null or false with a message in error.
 */
#include "platform/data/AssetDatabase.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/data/DataAsset.h"
#include "platform/data/JsonParse.h"
#include "platform/data/JsonReader.h"
#include "platform/data/Prefab.h"
#include "platform/data/Where.h"

namespace engine::data {
namespace {

constexpr std::string_view kExtension = ".json";

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is kept.
std::string LastSegment(std::string_view path) { return std::string(path.substr(path.find_last_of('/') + 1)); }

// A path needs a folder, so "Coin" alone is refused, and ".." is refused anywhere, even inside a
// name.
bool ValidPath(std::string_view path) {
  return !path.empty() && path.front() != '/' && path.find('/') != std::string_view::npos &&
         path.find("..") == std::string_view::npos;
}

std::unique_ptr<Asset> LoadPrefabFile(AssetDatabase& db, const std::string& path, std::string& error) {
  Json json;
  if (!db.ReadJson(path, json, error)) return nullptr;
  return Prefab::Parse(json, LastSegment(path), db.DisplayPath(path), db, error);
}

std::unique_ptr<Asset> LoadDataFile(AssetDatabase& db, const std::string& path, std::string& error) {
  Json json;
  if (!db.ReadJson(path, json, error)) return nullptr;
  const std::string file = db.DisplayPath(path);
  // Anything but an object yields end() here, so it shares the error for a missing "type".
  auto type = json.is_object() ? json.find("type") : json.end();
  if (type == json.end() || !type->is_string()) {
    error = file + ": a data asset is an object with a \"type\"";
    return nullptr;
  }
  const std::string typeName = type->get<std::string>();
  std::unique_ptr<DataAsset> asset = db.registries().dataAssets->Create(typeName);
  if (!asset) {
    error = WhereAsset(file, typeName) + ": unknown data asset type";
    return nullptr;
  }
  // Leaves only the asset's own fields for the reader. This also ends the use of the type
  // iterator; typeName is a copy and stays usable.
  json.erase("type");
  // The callback resolves references through the same database, so other assets may load while
  // this one is still in progress.
  ReadContext context{WhereAsset(file, typeName),
                      [&db](std::string_view text, std::string& e) { return db.ResolveRef(text, e); },
                      db.registries().methods, {}};
  if (!JsonReader::Read(json, context, [&asset](FieldVisitor& v) { asset->Fields(v); })) {
    error = context.error;
    return nullptr;
  }
  // Validation runs once the fields are filled in; an asset that fails it is destroyed on return.
  if (std::string problem; !asset->Validate(problem)) {
    error = context.where + ": " + problem;
    return nullptr;
  }
  return asset;
}

}  // namespace

AssetDatabase::AssetDatabase(std::string root, Registries registries)
    : root_(std::move(root)), registries_(registries) {
  RegisterLoader("prefabs", LoadPrefabFile);
  RegisterLoader("data", LoadDataFile);
}

AssetDatabase::~AssetDatabase() = default;

std::string AssetDatabase::DefaultRoot() { return TWINROLL_ASSET_DIR; }

// Registering a folder again replaces its loader; assets already loaded stay as they are.
void AssetDatabase::RegisterLoader(std::string folder, Loader loader) { loaders_[std::move(folder)] = std::move(loader); }

std::string AssetDatabase::FilePath(std::string_view path) const {
  return (std::filesystem::path(root_) / (std::string(path) + std::string(kExtension))).string();
}

// Keeps only the last folder of the root, so messages read the same wherever the assets are
// placed.
std::string AssetDatabase::DisplayPath(std::string_view path) const {
  std::filesystem::path root(root_);
  if (!root.has_filename()) root = root.parent_path();  // "assets/" names the same folder as "assets"
  return (root.filename() / (std::string(path) + std::string(kExtension))).generic_string();
}

// The error_code overload turns a file system error into false instead of an exception.
bool AssetDatabase::Exists(std::string_view path) const {
  if (!ValidPath(path)) return false;
  std::error_code ignored;
  return std::filesystem::is_regular_file(FilePath(path), ignored);
}

bool AssetDatabase::ReadJson(std::string_view path, Json& out, std::string& error) const {
  std::ifstream in(FilePath(path), std::ios::binary);
  if (!in) {
    error = DisplayPath(path) + ": file not found";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Comments allowed; a key written twice in one object is refused, since the
  // later one would silently win (a level line with two "position"s is a mistake).
  if (ParseJson(text.str(), out, error, {.comments = true, .uniqueKeys = true})) return true;
  error = DisplayPath(path) + ": " + error;
  return false;
}

Asset* AssetDatabase::LoadAsset(std::string_view path, std::string& error) {
  if (auto it = assets_.find(path); it != assets_.end()) return it->second.get();
  if (!ValidPath(path)) {
    error = "bad asset path \"" + std::string(path) + "\": expected \"folder/name\"";
    return nullptr;
  }
  const std::string key(path);
  auto loader = loaders_.find(key.substr(0, key.find('/')));
  if (loader == loaders_.end()) {
    error = "no loader for assets in \"" + key.substr(0, key.find('/')) + "/\"";
    return nullptr;
  }
  // An asset enters assets_ only after its loader returns, so the cache cannot catch a cycle. If A
  // refers to B and B to A, loading_ holds A and B when A is asked for again; without this check
  // the loads would recurse without end.
  if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
    error = DisplayPath(path) + ": refers back to itself through other assets";
    return nullptr;
  }
  loading_.push_back(key);
  std::unique_ptr<Asset> asset = loader->second(*this, key, error);
  // Popped before the null check, so a failed path does not stay behind and look like a cycle on
  // the next try.
  loading_.pop_back();
  if (!asset) return nullptr;
  asset->path_ = key;
  asset->name = LastSegment(key);
  // Map entries do not move, so the returned pointer stays valid as more assets are added.
  return assets_.emplace(key, std::move(asset)).first->second.get();
}

Object* AssetDatabase::ResolveRef(std::string_view text, std::string& error) {
  if (text.empty() || text.front() != '@') {
    error = "expected an asset reference \"@folder/name\", got \"" + std::string(text) + "\"";
    return nullptr;
  }
  return LoadAsset(text.substr(1), error);
}

Prefab* AssetDatabase::LoadPrefab(std::string_view name, std::string& error) {
  return Load<Prefab>("prefabs/" + std::string(name), error);
}

bool AssetDatabase::LoadAll(std::string_view folder, std::string& error) {
  const std::filesystem::path dir = std::filesystem::path(root_) / std::string(folder);
  std::error_code ec;
  std::vector<std::string> paths;
  // A failure to open the folder or to advance in it ends the loop with ec set, and is reported
  // after it.
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != kExtension) continue;
    // Builds the same form of key that LoadAsset uses: root-relative, no extension, forward
    // slashes on every platform.
    std::filesystem::path rel = std::filesystem::relative(it->path(), root_).replace_extension();
    paths.push_back(rel.generic_string());
  }
  if (ec) {
    error = "cannot list the asset folder \"" + std::string(folder) + "\"";
    return false;
  }
  // Directory order is unspecified; sorting fixes the load order and which error comes first.
  std::sort(paths.begin(), paths.end());
  // Assets loaded before a failure stay cached, so a repeated call gets those from the map.
  for (const std::string& path : paths)
    if (!LoadAsset(path, error)) return false;
  return true;
}

}  // namespace engine::data
