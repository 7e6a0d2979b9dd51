/*
 * Loads a named scene from its JSON file and offers that as the scene manager's fallback.
 * LoadSceneFile checks the name, reads the JSON and parses every object into an ObjectNode tree
 * before HierarchyBuilder gets to touch the scene. A bad name, bad JSON or a badly shaped object
 * therefore fails while the scene is still as it was.
 */
#include "platform/data/SceneFiles.h"

#include "platform/data/AssetDatabase.h"
#include "platform/data/HierarchyBuilder.h"
#include "platform/data/JsonValue.h"
#include "platform/object/SceneManager.h"

namespace engine::data {
namespace {

bool ParseSceneFile(const Json& json, const std::string& file, std::vector<ObjectNode>& roots, std::string& error) {
  if (!json.is_object()) {
    error = file + ": a scene file is an object with \"objects\"";
    return false;
  }
  // An empty object {} passes and gives no roots, since "objects" is not required.
  for (const auto& [key, value] : json.items()) {
    if (key != "objects") {
      error = file + ": unknown key \"" + key + "\"";
      return false;
    }
    if (!value.is_array()) {
      error = file + ": key \"objects\": expected a list, got " + Describe(value);
      return false;
    }
    roots.resize(value.size());
    for (size_t i = 0; i < value.size(); ++i)
      if (!ObjectNode::Parse(value[i], file, "", roots[i], error)) return false;
  }
  return true;
}

}  // namespace

// Any ".." is refused, even inside a name such as "a..b". So is a NUL, where a C file call would
// end the path early.
bool IsSceneName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool LoadSceneFile(Scene& scene, AssetDatabase& assets, const std::string& name, std::string& error) {
  if (!IsSceneName(name)) {
    error = "bad scene name \"" + name + "\": a scene is named, not given by a path";
    return false;
  }
  const std::string path = "scenes/" + name;
  const std::string file = assets.DisplayPath(path);
  Json json;
  std::vector<ObjectNode> roots;
  if (!assets.ReadJson(path, json, error) || !ParseSceneFile(json, file, roots, error)) return false;
  HierarchyBuilder builder(scene, {assets.registries(), &assets, {}});
  scene.BeginConstruction();
  const bool ok = builder.Build(roots, file, nullptr, error);
  // Runs after a failed build too, so that BeginConstruction is always paired; ok carries the
  // result past it.
  scene.EndConstruction();
  return ok;
}

void InstallSceneFiles(SceneManager& scenes, AssetDatabase& assets) {
  scenes.SetFallbackBuilder(
      [&assets](const std::string& name, Scene& scene, std::string& error) {
        return LoadSceneFile(scene, assets, name, error);
      },
      [&assets](const std::string& name) { return assets.Exists("scenes/" + name); });
}

}  // namespace engine::data
