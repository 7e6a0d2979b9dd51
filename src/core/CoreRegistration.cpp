/*
 * Puts the two contact-dispatch bases into the global component registry, from which data files
 * create components by name.
 */
#include "core/CoreRegistration.h"

#include "core/ObjectCollision.h"
#include "core/ObjectTrigger.h"
#include "platform/data/ComponentRegistry.h"

void RegisterCoreComponents() {
  engine::data::ComponentRegistry& registry = engine::data::ComponentRegistry::Global();
  registry.Register<ObjectTrigger>();
  registry.Register<ObjectCollision>();
}
