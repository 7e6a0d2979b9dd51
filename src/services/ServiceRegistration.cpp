/*
 * Adds AdManager to the global registry, through which data files name it.
 */
#include "services/ServiceRegistration.h"

#include "platform/data/ComponentRegistry.h"
#include "services/AdManager.h"

void RegisterServiceComponents() { engine::data::ComponentRegistry::Global().Register<AdManager>(); }
