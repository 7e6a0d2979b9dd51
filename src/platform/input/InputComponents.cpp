/*
 * Adds PointerArea to the global component registry, which makes the type known by name.
 */
#include "platform/input/InputComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/input/PointerArea.h"

namespace engine {

void RegisterInputComponents() { data::ComponentRegistry::Global().Register<PointerArea>(); }

}  // namespace engine
