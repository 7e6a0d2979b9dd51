#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/GameObject.h"

namespace engine {

class Engine;

// Owns the GameObjects of one loaded scene and runs their lifecycle.
//
// Objects created inside a construction bracket (scene load, Instantiate) wake
// only when the bracket closes, after every field is bound; objects created
// outside one wake at once. Destroy only marks; FlushDestroys frees at the end
// of the frame, so iteration never sees freed memory.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }

  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  void Destroy(Object& target);

  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction();
  bool constructing() const { return constructionDepth_ > 0; }

  // Frame phases, called by the engine.
  void RunPendingStarts();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void ApplicationFocus(bool hasFocus);  // to every FocusListener
  void FlushDestroys();
  // Destroys every object (with their OnDisable and OnDestroy), as an unload does.
  void Clear();

  // Moves a root object and its hierarchy into another scene (kept across loads).
  void MoveRootTo(GameObject& root, Scene& destination);

  std::vector<GameObject*> RootObjects() const;
  GameObject* Find(std::string_view name) const;
  size_t objectCount() const { return objects_.size(); }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& go : objects_) {
      if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
      if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& go : objects_) {
      if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
      for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  void Wake(GameObject& go);
  void SetComponentLive(Component& c, bool live);
  void ActivationChanged(GameObject& go);
  void MarkForDestroy(GameObject& go);
  void DestroyNow(Component& c);
  template <class F>
  void ForEachLive(F&& call);

  // The live (OnEnable heard) components that override one pass, in creation
  // order; `changes` counts edits, so a pass notices its list moved under it.
  struct PassList {
    std::vector<Component*> items;  // non-owning; left at OnDisable, before the free
    uint64_t changes = 0;
  };
  void SetInPasses(Component& c, bool live);
  void SetInPass(Component& c, Component::Pass pass, bool in);
  void Walk(PassList& list, void (*call)(Component&));

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> behaviours_;    // non-owning, in creation order; null once freed
  PassList fixedUpdates_, updates_, lateUpdates_;
  uint64_t nextOrder_ = 1;
  std::vector<Ref<Component>> pendingStart_;
  // Bumped whenever a waiting component may have become ready (added, enabled,
  // activated, moved): a list of still disabled ones is not scanned again.
  uint64_t startChanges_ = 1;
  uint64_t startsScannedAt_ = 0;
  std::vector<Ref<GameObject>> pendingWake_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Object>> destroyBatch_;  // FlushDestroys's, kept with its room
  int constructionDepth_ = 0;
};

// Destroys an object or component at the end of the frame, wherever it lives.
void Destroy(Object* target);
inline void Destroy(Object& target) { Destroy(&target); }

}  // namespace engine
