/*
 * Hands out effect copies, preferring a switched-off one to a new object. Spawn asks Reuse for an
 * idle copy of the same template in the same scene; failing that it creates one, makes its
 * particles switch off at their end, and records it.
 */
#include "level/EffectPool.h"

#include <algorithm>

#include "level/SpawnTemplate.h"
#include "platform/object/Transform.h"
#include "platform/render/ParticleSystem.h"

engine::GameObject* EffectPool::Reuse(const engine::Object* source, const engine::Scene& scene) {
  std::erase_if(copies_, [](const Copy& c) { return !c.object; });  // gone with their scene
  for (const Copy& c : copies_) {
    engine::GameObject* go = c.object.get();
    // A copy still switched on does not qualify, so three overlapping spawns of one template leave
    // three entries.
    if (c.source == source && &go->scene() == &scene && !go->activeSelf() && !go->IsDestroying()) return go;
  }
  return nullptr;
}

engine::GameObject* EffectPool::Spawn(const engine::Ref<engine::Object>& effect, engine::Scene& scene,
                                      engine::Vec3 position) {
  const engine::Object* source = effect.get();
  if (!source) return nullptr;
  if (engine::GameObject* go = Reuse(source, scene)) {
    // Moved while still switched off, so the effect starts at its new place.
    go->transform().SetPosition(position);
    go->SetActive(true);
    return go;
  }
  engine::GameObject* copy = SpawnTemplate(effect, scene, position, nullptr);
  if (!copy) return nullptr;
  // Played, it waits switched off for the next spawn rather than being destroyed.
  for (engine::ParticleSystem* ps : copy->GetComponentsInChildren<engine::ParticleSystem>(true))
    if (ps->settings.stopAction == engine::ParticleStopAction::Destroy) ps->settings.stopAction = engine::ParticleStopAction::Disable;
  copies_.push_back({source, engine::Ref<engine::GameObject>(copy)});
  return copy;
}
