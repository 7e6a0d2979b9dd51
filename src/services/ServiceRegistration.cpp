/*
 * Adds AdManager and RemoteServicesController to the global component registry, which has to
 * happen before data naming them is loaded.
 */
#include "services/ServiceRegistration.h"

#include "platform/data/ComponentRegistry.h"
#include "services/AdManager.h"
#include "services/RemoteServicesController.h"

void RegisterServiceComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<AdManager>();
  components.Register<RemoteServicesController>();
}
