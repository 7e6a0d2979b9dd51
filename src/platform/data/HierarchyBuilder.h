#pragma once
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/JsonReader.h"
#include "platform/data/ObjectNode.h"
#include "platform/data/Registries.h"

namespace engine {
class Scene;
class Transform;
class GameObject;
class Component;
}  // namespace engine

namespace engine::data {

class AssetDatabase;
class Prefab;

// Turns parsed object trees into live objects of a scene: first every object
// and component (prefab instances included), then every field bound and every
// reference resolved. It wakes nothing: callers open a construction bracket
// around Build so that Awake runs only after all of it is bound.
class HierarchyBuilder {
 public:
  struct Options {
    Registries registries;
    AssetDatabase* assets = nullptr;  // non-owning; null: no prefab instances or "@" references
    RefResolver extraRefs;            // for references that are neither "#id" nor "@path"
  };

  HierarchyBuilder(Scene& scene, Options options);
  ~HierarchyBuilder();

  // Builds roots under parent (null: scene roots). On an error the objects
  // made so far are destroyed (before they could wake) and the message names
  // file, object, component and field.
  bool Build(std::span<const ObjectNode> roots, const std::string& file, Transform* parent, std::string& error);
  // The top-level objects of the last successful Build. Non-owning: the scene owns them.
  const std::vector<GameObject*>& roots() const { return roots_; }

 private:
  struct IdScope;
  struct Binding {
    Component* component;  // non-owning: alive for the build
    const Json* fields;    // non-owning: in the node trees, which outlive the build
    IdScope* scope;
    std::string where;
  };

  IdScope& NewScope(std::string file);
  GameObject* Create(const ObjectNode& node, Transform* parent, IdScope& scope, const std::string& parentPath,
                     const std::string* name);
  GameObject* CreateInstance(const ObjectNode& node, Transform* parent, IdScope& scope, const std::string& parentPath,
                             const std::string& name);
  Prefab* LoadPrefab(const std::string& name, const std::string& where);
  bool AddContents(const ObjectNode& node, GameObject& go, IdScope& scope, const std::string& path);
  bool ApplyOverrides(const ObjectNode& node, GameObject& root, IdScope& scope, const std::string& path);
  bool RegisterId(const std::string& id, GameObject& go, IdScope& scope, IdScope* inner, const std::string& path);
  bool BindAll();
  Object* Resolve(IdScope& scope, std::string_view text, std::string& error);
  Object* ResolveId(IdScope& scope, std::string_view text, std::string& error) const;
  // Follows "a.b." of "a.b.c" through nested instances, leaving "c" in ids.
  const IdScope* WalkInstances(const IdScope& scope, std::string_view& ids, std::string& walked,
                               std::string& error) const;
  bool Fail(std::string message);

  Scene& scene_;
  Options options_;
  std::vector<std::unique_ptr<IdScope>> scopes_;
  std::vector<Binding> bindings_;
  std::vector<std::string> prefabStack_;  // prefabs being expanded, to refuse one that contains itself
  std::vector<GameObject*> roots_;        // non-owning: the scene owns them
  Transform* buildParent_ = nullptr;      // non-owning: where Build puts its roots
  std::string error_;
};

}  // namespace engine::data
