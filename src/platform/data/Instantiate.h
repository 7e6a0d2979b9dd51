#pragma once
#include <optional>
#include <string>

#include "platform/data/Registries.h"
#include "platform/math/Vec3.h"

namespace engine {

class Engine;
class GameObject;
class Scene;
class Transform;
namespace data {
class Prefab;
}

// Creates a prefab's objects in scene under parent, at a world position. They
// wake (Awake, OnEnable) at once, after every field is bound; Start runs
// before their first update. Returns the root, owned by the scene; null when
// the prefab's data is bad (the message goes to stderr).
GameObject* Instantiate(const data::Prefab& prefab, Scene& scene, Vec3 position, Transform* parent = nullptr);
// Under parent, in parent's scene, keeping the prefab's local pose (a list item under its container).
GameObject* Instantiate(const data::Prefab& prefab, Transform& parent);
// Copies a live object and its descendants (declared fields, not runtime
// listeners). References inside the copied tree point to the copies; others
// keep their targets. In parent's scene, or the original's when parent is null.
GameObject* Instantiate(const GameObject& original, Vec3 position, Transform* parent);

}  // namespace engine

namespace engine::data {

// The forms behind Instantiate, for callers that want the message. A world
// position when given, else the template's local pose.
GameObject* InstantiatePrefab(const Prefab& prefab, Scene& scene, Transform* parent, std::optional<Vec3> position,
                              std::string& error);
GameObject* CloneObject(const GameObject& original, Transform* parent, std::optional<Vec3> position,
                        const Registries& registries, std::string& error);

// Builds and binds a prefab in a scratch scene and throws it away before
// anything wakes: its field errors show without running any game code. For
// tools and tests that check every prefab; a scene load checks its own instances.
bool CheckPrefab(const Prefab& prefab, Engine& engine, std::string& error);

}  // namespace engine::data
