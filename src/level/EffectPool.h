#pragma once
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"

// Copies of effect templates (a ball's dust and landing puffs) kept for reuse:
// a copy whose particles have played switches itself off instead of being
// destroyed, and the next spawn of the same template in the same scene
// switches it on again at the new place, where it plays anew, drawing its
// random numbers as a fresh copy would. So an effect played over and over
// makes no objects after its first copies.
class EffectPool {
 public:
  // A copy of the template at a world position, switched on: a switched-off
  // one of this pool when there is one, else a new copy (as SpawnTemplate).
  // Null when there is no template.
  engine::GameObject* Spawn(const engine::Ref<engine::Object>& effect, engine::Scene& scene, engine::Vec3 position);
  size_t size() const { return copies_.size(); }

 private:
  struct Copy {
    const engine::Object* source;  // non-owning: compared, never read
    engine::Ref<engine::GameObject> object;
  };
  engine::GameObject* Reuse(const engine::Object* source, const engine::Scene& scene);
  std::vector<Copy> copies_;
};
