/*
 * Enters the surface types in the global component registry, and two Ice methods in the global
 * method registry under their string names.
 */
#include "level_elements/surfaces/SurfaceRegistration.h"

#include "level_elements/surfaces/Cloud.h"
#include "level_elements/surfaces/Ground.h"
#include "level_elements/surfaces/HiddenMap.h"
#include "level_elements/surfaces/Ice.h"
#include "level_elements/surfaces/Platform.h"
#include "level_elements/surfaces/TerrainBlock.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"

namespace {

void RegisterMethods(engine::data::MethodRegistry& methods) {
  methods.Add<Ice>("OnActive", &Ice::OnActive);
  methods.Add<Ice>("DeActive", &Ice::DeActive);
}

}  // namespace

void RegisterSurfaceComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<Ground>();
  components.Register<Platform>();
  components.Register<Cloud>();
  components.Register<Ice>();
  components.Register<HiddenMap>();
  components.Register<TerrainBlock>();
  // A function-local static is initialized once, so a second call repeats the component
  // registrations but not the method ones. The comma expression gives the void call a bool to
  // store.
  static const bool methodsAdded = (RegisterMethods(engine::data::MethodRegistry::Global()), true);
  (void)methodsAdded;
}
