#pragma once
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
  static T* Instance() { return _instance().get(); }

 protected:
  void Awake() override {
    if (_instance()) {
      engine::Destroy(gameObject());  // a second one in the same scene removes its own object
      return;
    }
    _instance() = engine::Ref<T>(static_cast<T*>(this));
  }

 private:
  // A weak handle: reads as absent once the scene that held the instance unloads.
  static engine::Ref<T>& _instance() {
    static engine::Ref<T> instance;
    return instance;
  }
};
