#pragma once
#include "core/SceneInstance.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"

// Base of a component of which each scene holds one, reached through Instance().
// The registration runs in Awake: a derived Awake calls SceneSingleton<T>::Awake() first.
template <class T>
class SceneSingleton : public engine::Component {
 public:
  // The registered component, or null. Never creates one.
  static T* Instance() { return SceneInstance<T>::Get(); }

 protected:
  void Awake() override {
    // A second one in the same scene removes its own object.
    if (!SceneInstance<T>::Claim(static_cast<T&>(*this))) engine::Destroy(gameObject());
  }
};
