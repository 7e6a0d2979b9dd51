#pragma once
#include <cstdint>
#include <string>

#include <type_traits>

#include "platform/object/Object.h"
#include "platform/object/Ref.h"

namespace engine {

class Collider2D;
class ContactListener;
class Engine;
class GameObject;
class Renderer2D;
class Scene;
class Transform;
namespace data {
class FieldVisitor;
}

// Base of every behaviour attached to a GameObject.
//
// Lifecycle: Awake when the object first becomes active (after every field of a
// loaded scene or prefab is bound), OnEnable/OnDisable as it becomes active and
// enabled or stops being so, Start once before its first Update, OnDestroy
// before it is freed. The scene calls these; game code never does.
class Component : public Object {
 public:
  // The frame passes a class overrides; the scene walks each pass over only
  // the live components that have it.
  enum Pass : unsigned { kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4, kAllPasses = 7 };

  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

  // The registered type name ("ObjectTrigger"); used by data files and diagnostics.
  virtual const char* TypeName() const = 0;
  // One address per component class (that of its kTypeName): an exact type
  // test without dynamic_cast.
  virtual const void* TypeId() const = 0;
  // The component as a renderer, or null: the one downcast that the frame's
  // passes make for every component, so it goes without dynamic_cast.
  virtual Renderer2D* AsRenderer2D() { return nullptr; }
  // The component as a contact listener, or null: set by TR_COMPONENT from the
  // class's bases, so contact delivery asks every component without a cast.
  virtual ContactListener* AsContactListener() { return nullptr; }
  // The component as a collider, or null.
  virtual const Collider2D* AsCollider2D() const { return nullptr; }
  // Set by TR_COMPONENT from the class's own overrides; every pass without it.
  virtual unsigned Passes() const { return kAllPasses; }
  // Declares the editor fields, by their data-file names, to a visitor.
  virtual void Fields(data::FieldVisitor&) {}

  template <class T>
  T* GetComponent() const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Leaves or rejoins one of its class's passes while live: a component idle for
  // most frames skips the call. Becoming live again puts it back in all of them.
  void SetInPass(Pass pass, bool in);

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* gameObject_ = nullptr;  // non-owning: the GameObject owns this component
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
  uint64_t order_ = 0;  // place in its scene's passes: creation order
};

// The passes T overrides: &T::Update names Component's own unless some class
// on the way to T declares one.
template <class T, class Fixed, class Upd, class Late>
constexpr unsigned PassesOverridden() {
  using Hook = void (Component::*)();
  return (std::is_same_v<Fixed, Hook> ? 0u : Component::kFixedUpdatePass) |
         (std::is_same_v<Upd, Hook> ? 0u : Component::kUpdatePass) |
         (std::is_same_v<Late, Hook> ? 0u : Component::kLateUpdatePass);
}

// `self` as a `Base`, or null when T does not derive from it. A template, so
// the conversion is only checked where it exists.
template <class Base, class T>
Base* AsBaseOrNull(T* self) {
  if constexpr (std::is_base_of_v<Base, T>)
    return self;
  else
    return nullptr;
}

}  // namespace engine

// Declares the registered type name of a class (components and data assets).
#define TR_TYPE_NAME(Type)                                      \
 public:                                                        \
  static constexpr const char* kTypeName = #Type;               \
  const char* TypeName() const override { return kTypeName; }   \
  const void* TypeId() const override { return &kTypeName; }    \
                                                                \
 private:

// Declares the registered type name of a component class, the frame passes it
// overrides and whether it hears contacts.
#define TR_COMPONENT(Type)                                                                          \
  TR_TYPE_NAME(Type)                                                                                \
 public:                                                                                            \
  unsigned Passes() const override {                                                                \
    return ::engine::PassesOverridden<Type, decltype(&Type::FixedUpdate), decltype(&Type::Update), \
                                      decltype(&Type::LateUpdate)>();                              \
  }                                                                                                 \
  ::engine::ContactListener* AsContactListener() override {                                        \
    return ::engine::AsBaseOrNull<::engine::ContactListener>(this);                                 \
  }                                                                                                 \
                                                                                                    \
 private:
