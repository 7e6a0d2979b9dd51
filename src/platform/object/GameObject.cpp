#include "platform/object/GameObject.h"

#include "platform/object/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName) : scene_(&scene) {
  name = std::move(objectName);
  // Not registered here: Scene::CreateGameObject does that after setting the parent.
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
  // One list for every call, nested ones included (a callback switching
  // something else): each call uses the part it appended, and gives it back.
  thread_local std::vector<Ref<GameObject>> changed;
  const size_t from = changed.size();
  // Settle the whole subtree first, so callbacks see consistent flags.
  auto settle = [](auto& self, GameObject& go, bool parentIsActive) -> void {
    const bool now = parentIsActive && go.activeSelf_;
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    if (!now) ++go.deactivations_;
    changed.emplace_back(&go);
    for (Transform* child : go.transform_->children_) self(self, child->gameObject(), now);
  };
  settle(settle, *this, parentActive);
  const size_t to = changed.size();
  for (size_t i = from; i < to; ++i)
    if (GameObject* go = changed[i].get()) go->scene_->ActivationChanged(*go);  // the list may grow: index, not reference
  changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(from), changed.end());
}

}  // namespace engine
