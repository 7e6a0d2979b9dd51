#pragma once
#include "platform/object/Object.h"
#include "platform/object/Ref.h"

// Base of a data asset of which the game holds one, reached through Instance().
// Base is the engine class the asset derives from (a DataAsset for a data file).
template <class T, class Base = engine::Object>
class AssetSingleton : public Base {
 public:
  // The cached instance; when none is cached, the first loaded object of type T
  // (assets as well as scene objects), or null.
  static T* Instance() {
    engine::Ref<T>& cache = _instance();
    if (!cache) {
      engine::ObjectTable::ForEach([&cache](engine::Object& o) {
        if (auto* found = dynamic_cast<T*>(&o)) {
          cache = engine::Ref<T>(found);
          return false;
        }
        return true;
      });
    }
    return cache.get();
  }

 private:
  static engine::Ref<T>& _instance() {
    static engine::Ref<T> instance;
    return instance;
  }
};
