/*
 * Enters the concrete physics components in the global component registry, one Register call per
 * type. The bases Collider2D and Effector2D are absent because their pure virtual methods make
 * them abstract, so only the types derived from them can be created.
 */
#include "platform/physics/PhysicsRegistration.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/physics/AreaEffector2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/BuoyancyEffector2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ContactLogger.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

void RegisterPhysicsComponents() {
  data::ComponentRegistry& registry = data::ComponentRegistry::Global();
  registry.Register<Rigidbody2D>();
  registry.Register<CircleCollider2D>();
  registry.Register<BoxCollider2D>();
  registry.Register<PolygonCollider2D>();
  registry.Register<EdgeCollider2D>();
  registry.Register<BuoyancyEffector2D>();
  registry.Register<AreaEffector2D>();
  registry.Register<ContactLogger>();
}

}  // namespace engine
