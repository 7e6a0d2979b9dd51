/*
 * Carries a scene's objects from registration to the final free. A component is woken at once or,
 * inside a construction bracket, when the outermost bracket closes; waking calls Awake, then
 * OnEnable if it is active, and queues it for Start. The frame passes call only started
 * components, from lists kept sorted by order_. Destroy marks and queues, and FlushDestroys runs
 * the callbacks before it frees anything. Callbacks may re-enter the scene, so many loops go by
 * index or over a copy.
 */
#include "platform/object/Scene.h"

#include <algorithm>

#include "platform/object/FocusListener.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() { Clear(); }

GameObject& Scene::CreateGameObject(std::string objectName, Transform* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(objectName))));
  GameObject& go = *objects_.back();
  if (parent) {
    go.transform().SetParent(parent, false);
  }
  Register(go.transform());
  return go;
}

void Scene::Register(Component& c) {
  if (dynamic_cast<Transform*>(&c) == nullptr) {
    behaviours_.push_back(&c);
    c.order_ = nextOrder_++;
  }
  GameObject& go = c.gameObject();
  if (constructing()) {
    // Comparing with the last entry catches components added in a row to one object; a repeat that
    // gets through is harmless, as Wake skips what is already awoken.
    if (pendingWake_.empty() || pendingWake_.back().get() != &go) pendingWake_.emplace_back(go);
    return;
  }
  if (go.activeInHierarchy()) Wake(go);
}

void Scene::Wake(GameObject& go) {
  // Index loop: Awake may add components to this object.
  Ref<GameObject> self(go);
  // Activity is read again for each component: if one Awake deactivates the object, the rest stay
  // unawoken until ActivationChanged wakes them.
  for (size_t i = 0; self && i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (c.awoken_ || c.IsDestroying() || !go.activeInHierarchy()) continue;
    c.awoken_ = true;
    Ref<Component> ref(c);
    c.Awake();
    if (!ref || c.IsDestroying()) continue;
    SetComponentLive(c, c.isActiveAndEnabled());
    pendingStart_.push_back(ref);
    ++startChanges_;
  }
}

// Pairs OnEnable with OnDisable: repeating the current state calls nothing. The flag and the pass
// lists change before the callback, so one that toggles the component again works from the new
// state.
void Scene::SetComponentLive(Component& c, bool live) {
  ++startChanges_;
  if (live && !c.onEnableCalled_) {
    c.onEnableCalled_ = true;
    SetInPasses(c, true);
    c.OnEnable();
  } else if (!live && c.onEnableCalled_) {
    c.onEnableCalled_ = false;
    SetInPasses(c, false);
    c.OnDisable();
  }
}

void Scene::SetInPasses(Component& c, bool live) {
  if (c.order_ == 0) return;  // a Transform: no passes
  const unsigned passes = c.Passes();
  for (Component::Pass pass : {Component::kFixedUpdatePass, Component::kUpdatePass, Component::kLateUpdatePass})
    if (passes & pass) SetInPass(c, pass, live);
}

void Scene::SetInPass(Component& c, Component::Pass pass, bool in) {
  PassList& list = pass == Component::kFixedUpdatePass ? fixedUpdates_
                   : pass == Component::kUpdatePass    ? updates_
                                                       : lateUpdates_;
  auto& items = list.items;
  // The list is sorted by order_, so one binary search finds both the component and its place:
  // with orders 2, 5 and 9, order 7 goes in before 9.
  const auto at = std::lower_bound(items.begin(), items.end(), c.order_,
                                   [](const Component* a, uint64_t order) { return a->order_ < order; });
  const bool present = at != items.end() && *at == &c;
  if (in == present) return;
  if (in)
    items.insert(at, &c);
  else
    items.erase(at);
  ++list.changes;
}

void Scene::ActivationChanged(GameObject& go) {
  ++startChanges_;
  if (constructing()) return;  // woken when the bracket closes
  // Wake reaches components that missed Awake while the object was inactive; the loop then brings
  // those already awoken into line, and does nothing for the ones Wake has just enabled.
  if (go.activeInHierarchy()) Wake(go);
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (c.awoken_ && !c.IsDestroying()) SetComponentLive(c, c.isActiveAndEnabled());
  }
}

void Scene::EndConstruction() {
  if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
  std::vector<Ref<GameObject>> pending;
  // Swapped out first: an Awake that opens a bracket of its own fills a fresh list instead of the
  // one being walked.
  pending.swap(pendingWake_);
  for (const Ref<GameObject>& go : pending)
    if (go && go->activeInHierarchy() && !go->IsDestroying()) Wake(*go);
}

void Scene::RunPendingStarts() {
  // Nothing added or enabled since the last scan: the same ones would wait.
  // A Start that changes something during this scan makes the next one run.
  if (startsScannedAt_ == startChanges_) return;
  startsScannedAt_ = startChanges_;
  // Compacted in place (no list per call); by index: Start may grow the list.
  size_t kept = 0;
  // kept never passes i, so writing back cannot overwrite an unread entry. With A disabled, B
  // ready and C disabled, B starts and the list ends as A, C. Entries added by a Start are reached
  // in this same scan.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    const Ref<Component> ref = pendingStart_[i];
    Component* c = ref.get();
    if (!c || c->started_ || c->IsDestroying()) continue;
    if (!c->isActiveAndEnabled()) {
      pendingStart_[kept++] = ref;  // starts when it is first enabled
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  pendingStart_.resize(kept);
}

template <class F>
void Scene::ForEachLive(F&& call) {
  // Components added during the pass wait for the next one; destroyed ones are skipped.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = behaviours_[i];
    if (c && c->started_ && !c->IsDestroying() && c->isActiveAndEnabled()) call(*c);
  }
}

// As ForEachLive over the components of one pass: those that enable, disable
// or are made during the pass are seen exactly as a walk over all would see
// them, in creation order.
void Scene::Walk(PassList& list, void (*call)(Component&)) {
  const uint64_t end = nextOrder_;  // made during the pass: the next one
  for (size_t i = 0; i < list.items.size();) {
    Component* c = list.items[i];
    const uint64_t order = c->order_;
    if (order >= end) break;
    const uint64_t changes = list.changes;
    if (c->started_ && !c->IsDestroying() && c->isActiveAndEnabled()) call(*c);
    if (list.changes == changes) {
      ++i;
      continue;
    }
    // The list moved, so resume at the first order above the one just handled. If 5 disables 3 in
    // a list of 3, 5, 8, the list becomes 5, 8 and the search gives index 1; a plain ++i would
    // give 2 and miss 8.
    i = static_cast<size_t>(std::upper_bound(list.items.begin(), list.items.end(), order,
                                             [](uint64_t o, const Component* a) { return o < a->order_; }) -
                            list.items.begin());
  }
}

void Scene::FixedUpdate() { Walk(fixedUpdates_, [](Component& c) { c.FixedUpdate(); }); }
void Scene::Update() { Walk(updates_, [](Component& c) { c.Update(); }); }
void Scene::LateUpdate() { Walk(lateUpdates_, [](Component& c) { c.LateUpdate(); }); }

// Rare, so a cast over every component beats a registry to keep in step.
void Scene::ApplicationFocus(bool hasFocus) {
  ForEachLive([hasFocus](Component& c) {
    if (auto* listener = dynamic_cast<FocusListener*>(&c)) listener->OnApplicationFocus(hasFocus);
  });
}

void Scene::Destroy(Object& target) {
  // Also covers the descendants and components of an object already destroyed: they were marked
  // with it, so they are not queued on their own.
  if (target.IsDestroying()) return;
  if (auto* go = dynamic_cast<GameObject*>(&target)) go->transform().NoteHierarchyChangeHere();
  if (auto* c = dynamic_cast<Component*>(&target)) c->transform().NoteHierarchyChangeHere();
  if (auto* go = dynamic_cast<GameObject*>(&target)) {
    MarkForDestroy(*go);
    destroyQueue_.emplace_back(*go);
  } else if (auto* c = dynamic_cast<Component*>(&target)) {
    if (dynamic_cast<Transform*>(c)) return;  // a Transform goes with its object
    c->MarkDestroying();
    destroyQueue_.emplace_back(*c);
  }
}

void Scene::MarkForDestroy(GameObject& go) {
  go.MarkDestroying();
  for (auto& c : go.components_) c->MarkDestroying();
  for (Transform* child : go.transform().children_) MarkForDestroy(child->gameObject());
}

// OnDisable goes out only if OnEnable did, and OnDestroy only if Awake ran, so a component that
// never woke goes without callbacks.
void Scene::DestroyNow(Component& c) {
  SetComponentLive(c, false);
  if (c.awoken_) c.OnDestroy();
}

void Scene::FlushDestroys() {
  if (destroyQueue_.empty()) return;
  // Callbacks first, while every object is still whole; they may destroy more.
  // The batch and the queue trade their room: a frame that destroys something allocates nothing.
  std::vector<Ref<Object>> batch = std::move(destroyBatch_);
  // Callbacks may queue more targets; each round takes the whole queue, and rounds go on until
  // none is added.
  while (!destroyQueue_.empty()) {
    batch.clear();
    batch.swap(destroyQueue_);
    for (const Ref<Object>& ref : batch) {
      Object* target = ref.get();
      if (auto* go = dynamic_cast<GameObject*>(target)) {
        // Children go before their parent, and components last to first. The child list is copied
        // because a callback may reparent.
        auto notify = [this](auto& self, GameObject& node) -> void {
          for (Transform* child : std::vector<Transform*>(node.transform().children_)) self(self, child->gameObject());
          for (size_t i = node.components_.size(); i-- > 0;) DestroyNow(*node.components_[i]);
        };
        notify(notify, *go);
      } else if (auto* c = dynamic_cast<Component*>(target)) {
        DestroyNow(*c);
      }
    }
  }
  batch.clear();
  destroyBatch_ = std::move(batch);
  // Pointers leave the non-owning lists before the owners below free anything, since each test
  // reads the component itself.
  std::erase_if(behaviours_, [](Component* c) { return c->IsDestroying(); });
  for (PassList* list : {&fixedUpdates_, &updates_, &lateUpdates_})
    if (std::erase_if(list->items, [](Component* c) { return c->IsDestroying(); }) > 0) ++list->changes;
  for (auto& go : objects_) {
    Transform* parent = go->transform().parent();
    // Only the top of a dying hierarchy needs unhooking, because its parent lives on; below it,
    // parent and child go together.
    if (go->IsDestroying() && parent && !parent->gameObject().IsDestroying()) std::erase(parent->children_, &go->transform());
    if (!go->IsDestroying())
      std::erase_if(go->components_, [](const std::unique_ptr<Component>& c) { return c->IsDestroying(); });
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& go) { return go->IsDestroying(); });
}

void Scene::Clear() {
  for (GameObject* root : RootObjects()) Destroy(*root);
  FlushDestroys();
}

void Scene::MoveRootTo(GameObject& root, Scene& destination) {
  if (&destination == this) return;
  root.transform().SetParent(nullptr);
  std::vector<GameObject*> moving;
  auto collect = [&moving](auto& self, GameObject& go) -> void {
    moving.push_back(&go);
    for (Transform* child : go.transform().children_) self(self, child->gameObject());
  };
  collect(collect, root);
  for (GameObject* go : moving) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [go](const auto& p) { return p.get() == go; });
    destination.objects_.push_back(std::move(*it));
    objects_.erase(it);
    go->scene_ = &destination;
    for (auto& c : go->components_) {
      if (std::erase(behaviours_, c.get()) > 0) {
        // Last in the destination's passes, as in its list of behaviours.
        const bool live = c->onEnableCalled_;
        // Must leave the old lists before order_ changes, since SetInPass finds the entry by it.
        // Order 12 here becomes 4 there if the destination has handed out 3.
        if (live) SetInPasses(*c, false);
        destination.behaviours_.push_back(c.get());
        c->order_ = destination.nextOrder_++;
        if (live) destination.SetInPasses(*c, true);
      }
      if (c->awoken_ && !c->started_) destination.pendingStart_.emplace_back(*c);
      ++startChanges_;
      ++destination.startChanges_;
    }
  }
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& go : objects_)
    if (!go->transform().parent()) roots.push_back(go.get());
  return roots;
}

GameObject* Scene::Find(std::string_view objectName) const {
  for (const auto& go : objects_)
    if (go->name == objectName && go->activeInHierarchy() && !go->IsDestroying()) return go.get();
  return nullptr;
}

// Null, and objects that are neither a GameObject nor a Component, are ignored.
void Destroy(Object* target) {
  if (!target) return;
  if (auto* go = dynamic_cast<GameObject*>(target))
    go->scene().Destroy(*go);
  else if (auto* c = dynamic_cast<Component*>(target))
    c->scene().Destroy(*c);
}

}  // namespace engine
