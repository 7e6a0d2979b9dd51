#pragma once
#include "platform/object/Ref.h"

// The registered one-per-scene instance of T, behind T::Instance(). Held
// weakly: it reads as absent once the scene that held it unloads, so nothing
// is carried across a scene change by accident.
template <class T>
class SceneInstance {
 public:
  // The registered instance, or null. Never creates one.
  static T* Get() { return slot().get(); }
  // Registers `self` unless a live instance is registered already; true when
  // `self` is the registered one afterwards.
  static bool Claim(T& self) {
    if (!slot()) slot() = engine::Ref<T>(self);
    return slot().get() == &self;
  }

 private:
  static engine::Ref<T>& slot() {
    static engine::Ref<T> instance;
    return instance;
  }
};
