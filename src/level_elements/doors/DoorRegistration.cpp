/*
 * Makes the door components known to the global component registry, and two of their methods
 * callable by name.
 */
#include "level_elements/doors/DoorRegistration.h"

#include "level_elements/doors/BasicGate.h"
#include "level_elements/doors/Cage.h"
#include "level_elements/doors/GateDoorLook.h"
#include "level_elements/doors/GateFactory.h"
#include "level_elements/doors/Portal.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"

namespace {

void RegisterMethods(engine::data::MethodRegistry& methods) {
  methods.Add<Cage>("OnValueChange", &Cage::OnValueChange);
  methods.Add<Portal>("Init", &Portal::Init);
}

}  // namespace

void RegisterDoorComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<BasicGate>();
  components.Register<GateFactory>();
  components.Register<Cage>();
  components.Register<GateDoorLook>();
  components.Register<Portal>();
  // A function-local static is initialised once, so repeated calls add the methods a single time.
  // The comma expression gives the void call a value to store.
  static const bool methodsAdded = (RegisterMethods(engine::data::MethodRegistry::Global()), true);
  (void)methodsAdded;
}
