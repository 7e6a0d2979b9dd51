#include "platform/object/GameObject.h"

#include "platform/object/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName) : scene_(&scene) {
  name = std::move(objectName);
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Last added first, the Transform last: later components may depend on earlier ones.
  while (!components_.empty()) components_.pop_back();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  transform_->NoteHierarchyChangeHere();
  scene_->Register(c);
  return c;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  transform_->NoteHierarchyChangeHere();
  const Transform* parent = transform_->parent();
  RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
  // Settle the whole subtree first, so callbacks see consistent flags.
  std::vector<GameObject*> changed;
  auto settle = [&changed](auto& self, GameObject& go, bool parentIsActive) -> void {
    const bool now = parentIsActive && go.activeSelf_;
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    if (!now) ++go.deactivations_;
    changed.push_back(&go);
    for (Transform* child : go.transform_->children_) self(self, child->gameObject(), now);
  };
  settle(settle, *this, parentActive);
  std::vector<Ref<GameObject>> refs(changed.begin(), changed.end());
  for (const Ref<GameObject>& go : refs)
    if (go) go->scene_->ActivationChanged(*go);
}

}  // namespace engine
