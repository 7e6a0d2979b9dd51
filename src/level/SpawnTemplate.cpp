/*
 * Copies a template of any supported kind by finding its real type at run time and picking the
 * matching Instantiate call.
 */
#include "level/SpawnTemplate.h"

#include "platform/data/Instantiate.h"
#include "platform/data/Prefab.h"

engine::GameObject* SpawnTemplate(const engine::Ref<engine::Object>& original, engine::Scene& scene,
                                  engine::Vec3 position, engine::Transform* parent) {
  // A dynamic_cast of null gives null, so an empty reference falls through all three branches and
  // copy stays null.
  engine::Object* source = original.get();
  engine::GameObject* copy = nullptr;
  if (auto* prefab = dynamic_cast<engine::data::Prefab*>(source))
    copy = engine::Instantiate(*prefab, scene, position, parent);
  else if (auto* go = dynamic_cast<engine::GameObject*>(source))
    copy = engine::Instantiate(*go, position, parent);
  else if (auto* component = dynamic_cast<engine::Component*>(source))
    copy = engine::Instantiate(component->gameObject(), position, parent);
  if (copy) copy->SetActive(true);
  return copy;
}
