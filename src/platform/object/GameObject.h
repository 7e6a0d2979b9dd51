#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Transform.h"

namespace engine {

class Scene;

// A named node of a scene: a Transform, a tag, a layer and components.
// Created and owned by a Scene; everything else refers to it through Ref.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }

  std::string tag = "Untagged";
  int layer = 0;
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  // How often this object has stopped being active in the hierarchy: lets a
  // scheduler tell that its routine's object went inactive, even if it is back.
  uint32_t deactivations() const { return deactivations_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = As<T>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = As<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  // Depth first, this object included.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](const GameObject& go) {
      found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitHierarchy(includeInactive, [&](const GameObject& go) {
      for (T* t : go.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  // The component as a T, or null. A final component type is known by its
  // type id, which spares the much slower dynamic_cast on hot lookups.
  template <class T>
  static T* As(Component* c) {
    // Only when T names itself (TR_COMPONENT in T, not a base's).
    if constexpr (std::is_final_v<T> && std::is_same_v<decltype(&T::TypeId), const void* (T::*)() const>) {
      return c->TypeId() == &T::kTypeName ? static_cast<T*>(c) : nullptr;
    } else {
      return dynamic_cast<T*>(c);
    }
  }

  friend class Scene;
  friend class Transform;
  friend class Component;
  GameObject(Scene& scene, std::string name);

  // Visits this object and its descendants depth first while visit returns true.
  template <class F>
  bool VisitHierarchy(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (int i = 0; i < transform_->childCount(); ++i)
      if (!transform_->GetChild(i)->gameObject().VisitHierarchy(includeInactive, visit)) return false;
    return true;
  }
  void RefreshActive(bool parentActive);

  Scene* scene_;           // non-owning: the owning scene
  Transform* transform_;   // non-owning: also components_[0]
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  uint32_t deactivations_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
