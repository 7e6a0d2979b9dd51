/*
 * Loads a skeleton file either by parsing it directly or, when it has a "generator" key, by
 * running the generator registered under that name. Load picks the route; LoadGenerated tries the
 * cache first, and otherwise generates, parses and stores the result. The generators, cache folder
 * and call counter are process-wide statics inside functions. Only the counter is atomic, so
 * generators and the folder have to be set before loads run on other threads.
 */
#include "platform/skeleton/SkeletonLoader.h"

#include <atomic>
#include <map>
#include <optional>

#include "platform/data/AssetDatabase.h"
#include "platform/skeleton/SkeletonBinary.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/CacheFile.h"

namespace engine {
namespace {

// The part after the last slash: "skeletons/ball" gives "ball". Without a slash, npos + 1 wraps to
// 0 and the whole path is returned.
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

struct GeneratorEntry {
  SkeletonLoader::Generator generate;
  std::string version;
};

// A static inside a function exists from its first use, so registering works even during static
// initialisation. The map's order is what makes the listed names sorted.
std::map<std::string, GeneratorEntry, std::less<>>& Generators() {
  static std::map<std::string, GeneratorEntry, std::less<>> generators;
  return generators;
}

std::filesystem::path& CacheFolder() {
  static std::filesystem::path folder;
  return folder;
}

std::atomic<int64_t>& GeneratorCalls() {
  static std::atomic<int64_t> calls{0};
  return calls;
}

// Far above the ball skeleton (a few MiB of vertices).
constexpr uint64_t kMaxCachedBytes = 64ull << 20;

std::string KnownGenerators() {
  std::string known;
  for (const auto& [name, generator] : Generators()) known += (known.empty() ? "\"" : ", \"") + name + "\"";
  return known.empty() ? "none" : known;
}

// The generator's version, its stub and the bytes of every file the stub names
// ("looks": "@data/ball_skins"): what the generated skeleton depends on.
uint64_t KeyOf(const data::AssetDatabase& database, const data::Json& stub, const std::string& version) {
  // Each hash is the seed of the next, so a change in the version, the stub or a named file
  // changes the final key.
  uint64_t key = CacheFile::Hash(version);
  key = CacheFile::Hash(stub.dump(), key);
  for (const auto& [field, value] : stub.items()) {
    // Only strings directly in the stub are followed, not nested ones or references inside the
    // named files. The leading '@' is dropped to get the database path.
    if (!value.is_string() || !value.get_ref<const std::string&>().starts_with('@')) continue;
    std::string ignored;
    const auto bytes =
        AtomicFile::Read(database.FilePath(value.get_ref<const std::string&>().substr(1)), ignored, kMaxCachedBytes);
    key = CacheFile::Hash(bytes ? *bytes : std::string("\0missing"), key);
  }
  return key;
}

std::filesystem::path CachePathOf(const std::string& skeletonName) {
  // An empty path tells the caller to skip the cache, either because no folder is set or because
  // the name is not fit to be a file name.
  if (CacheFolder().empty() || !CacheFile::PlainName(skeletonName)) return {};
  return CacheFolder() / (skeletonName + ".skeleton");
}

// Null covers both a payload that CacheFile did not return and one that does not decode, so the
// caller simply generates again.
std::unique_ptr<SkeletonData> ReadCached(const std::filesystem::path& path, uint64_t key, const std::string& name) {
  const std::optional<std::string> payload = CacheFile::Read(path, key, kMaxCachedBytes);
  return payload ? SkeletonBinary::Read(*payload, name) : nullptr;
}

// The skeleton a generator stub stands for: the cached one when its key matches,
// else the generator's JSON, parsed (and then kept).
std::unique_ptr<SkeletonData> LoadGenerated(data::AssetDatabase& database, const std::string& file,
                                            const std::string& skeletonName, const data::Json& stub,
                                            std::string& error) {
  // Relies on Load having checked that the key exists. A value that is not a string takes the same
  // error path as an unregistered name.
  const data::Json& name = stub["generator"];
  const auto found = name.is_string() ? Generators().find(name.get<std::string>()) : Generators().end();
  if (found == Generators().end()) {
    error = file + ": unknown skeleton generator " + name.dump() + " (known: " + KnownGenerators() + ")";
    return nullptr;
  }
  const std::filesystem::path cached = CachePathOf(skeletonName);
  // Without a cache path the key is never used, so the files the stub names are not read for it.
  const uint64_t key = cached.empty() ? 0 : KeyOf(database, stub, found->second.version);
  if (!cached.empty())
    if (auto kept = ReadCached(cached, key, skeletonName)) return kept;
  // Counted before the call, so failed generator runs are included and cache hits are not.
  ++GeneratorCalls();
  // Declared outside the block so that it outlives the JSON tree it is parsed from.
  std::unique_ptr<SkeletonData> data;
  {
    data::Json json;  // megabytes as a tree: gone before the cache file is put together
    if (!found->second.generate(database, stub, file, json, error)) return nullptr;
    data = SkeletonJson::Parse(json, file, skeletonName, error);
  }
  // Only a skeleton that parsed is stored, so a failing one is generated again on the next load
  // and reports its error again.
  if (data && !cached.empty()) CacheFile::Write(cached, key, SkeletonBinary::Write(*data));
  return data;
}

}  // namespace

// Replaces the function and its version together, so the cache key always belongs to the generator
// that would run.
void SkeletonLoader::RegisterGenerator(std::string name, Generator generator, std::string version) {
  Generators().insert_or_assign(std::move(name), GeneratorEntry{std::move(generator), std::move(version)});
}

void SkeletonLoader::UseCacheDirectory(std::filesystem::path directory) { CacheFolder() = std::move(directory); }

int64_t SkeletonLoader::GeneratorRuns() { return GeneratorCalls().load(); }

std::vector<std::string> SkeletonLoader::GeneratorNames() {
  std::vector<std::string> names;
  for (const auto& [name, generator] : Generators()) names.push_back(name);
  return names;
}

void SkeletonLoader::RegisterLoader(data::AssetDatabase& database) {
  // The lambda's return type converts the skeleton pointer to the asset base class that the
  // database works with.
  database.RegisterLoader(kAssetFolder,
                          [](data::AssetDatabase& db, const std::string& path,
                             std::string& error) -> std::unique_ptr<data::Asset> { return Load(db, path, error); });
}

std::unique_ptr<SkeletonData> SkeletonLoader::Load(data::AssetDatabase& database, const std::string& path,
                                                   std::string& error) {
  data::Json json;
  if (!database.ReadJson(path, json, error)) return nullptr;
  const std::string file = database.DisplayPath(path);
  // The object test comes first because a file may hold another kind of JSON value; that goes to
  // the parser, which reports it. The display path serves the messages, while the short name
  // becomes the skeleton's name and its cache file's name.
  if (json.is_object() && json.contains("generator")) return LoadGenerated(database, file, NameOf(path), json, error);
  return SkeletonJson::Parse(json, file, NameOf(path), error);
}

}  // namespace engine
