#pragma once
#include <string>
#include <string_view>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace engine::data {

class AssetDatabase;

// A scene is named, never reached by a path: no separators, no "..".
bool IsSceneName(std::string_view name);

// Builds a scene from assets/scenes/NAME.json ({"objects": [...]}): every
// object and component is created and bound, every reference resolved, and
// only then does anything wake. False with a message on bad data; nothing of
// the file is left alive then.
bool LoadSceneFile(Scene& scene, AssetDatabase& assets, const std::string& name, std::string& error);

// Makes the scene manager read scenes that no code builder provides from
// scene files. Non-owning: assets must outlive the manager's loads.
void InstallSceneFiles(SceneManager& scenes, AssetDatabase& assets);

}  // namespace engine::data
