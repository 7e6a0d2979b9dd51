/*
 * Puts copies of prefabs and live objects into a scene. InstantiatePrefab builds from the prefab's
 * own node tree, while CloneObject first writes the original into a temporary one; both pass it to
 * BuildOne, which builds and places the copy within one bracket. The Instantiate overloads wrap
 * these two and print a failure through Report.
 */
#include "platform/data/Instantiate.h"

#include <cstdio>

#include "platform/data/AssetDatabase.h"
#include "platform/data/HierarchyBuilder.h"
#include "platform/data/HierarchyWriter.h"
#include "platform/data/Prefab.h"
#include "platform/object/Scene.h"

namespace engine::data {
namespace {

// One construction bracket: everything is bound and placed before anything wakes.
GameObject* BuildOne(HierarchyBuilder& builder, Scene& scene, const ObjectNode& node, const std::string& file,
                     Transform* parent, std::optional<Vec3> position, std::string& error) {
  scene.BeginConstruction();
  // A span of one node gives exactly one root on success, so front() is valid.
  GameObject* root = builder.Build({&node, 1}, file, parent, error) ? builder.roots().front() : nullptr;
  if (root && position) root->transform().SetPosition(*position);
  // Reached after a failed Build as well, so the bracket is closed either way.
  scene.EndConstruction();
  return root;
}

GameObject* Report(GameObject* result, const std::string& error) {
  if (!result) std::fprintf(stderr, "%s\n", error.c_str());
  return result;
}

}  // namespace

GameObject* InstantiatePrefab(const Prefab& prefab, Scene& scene, Transform* parent, std::optional<Vec3> position,
                              std::string& error) {
  AssetDatabase& assets = prefab.database();
  HierarchyBuilder builder(scene, {assets.registries(), &assets, {}});
  return BuildOne(builder, scene, prefab.root(), prefab.file(), parent, position, error);
}

GameObject* CloneObject(const GameObject& original, Transform* parent, std::optional<Vec3> position,
                        const Registries& registries, std::string& error) {
  HierarchyWriter writer;
  // The builder's bindings point into this tree, so it has to live until BuildOne returns.
  ObjectNode node;
  if (!writer.Write(original, node, error)) return nullptr;
  Scene& scene = parent ? parent->scene() : original.scene();
  // No asset database is needed: the writer emits plain objects instead of prefab instances, and
  // outside targets come back through ExternalRefs.
  HierarchyBuilder builder(scene, {registries, nullptr, writer.ExternalRefs()});
  return BuildOne(builder, scene, node, "copy of \"" + original.name + "\"", parent, position, error);
}

// Opens its own bracket instead of using BuildOne, which would close it before the objects could
// be cleared.
bool CheckPrefab(const Prefab& prefab, Engine& engine, std::string& error) {
  Scene scratch(engine, "prefab check");
  AssetDatabase& assets = prefab.database();
  HierarchyBuilder builder(scratch, {assets.registries(), &assets, {}});
  scratch.BeginConstruction();
  const bool ok = builder.Build({&prefab.root(), 1}, prefab.file(), nullptr, error);
  scratch.Clear();  // inside the bracket: nothing has woken, so nothing runs
  scratch.EndConstruction();
  return ok;
}

}  // namespace engine::data

namespace engine {

GameObject* Instantiate(const data::Prefab& prefab, Scene& scene, Vec3 position, Transform* parent) {
  std::string error;
  // Report takes error by reference and reads it only once InstantiatePrefab has returned,
  // whichever argument is evaluated first.
  return data::Report(data::InstantiatePrefab(prefab, scene, parent, position, error), error);
}

GameObject* Instantiate(const data::Prefab& prefab, Transform& parent) {
  std::string error;
  return data::Report(data::InstantiatePrefab(prefab, parent.scene(), &parent, std::nullopt, error), error);
}

GameObject* Instantiate(const GameObject& original, Vec3 position, Transform* parent) {
  std::string error;
  return data::Report(data::CloneObject(original, parent, position, {}, error), error);
}

}  // namespace engine
