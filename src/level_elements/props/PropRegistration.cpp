/*
 * Enters the prop component types in the global component registry, and the fans' Open and Close
 * in the global method registry so that they can be called by name.
 */
#include "level_elements/props/PropRegistration.h"

#include "level_elements/props/BigFan.h"
#include "level_elements/props/BigFanFactory.h"
#include "level_elements/props/Rope.h"
#include "level_elements/props/Spring.h"
#include "level_elements/props/WoodBox.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"

namespace {

// The strings are independent of the C++ names: renaming a method here does not rename its entry.
void RegisterMethods(engine::data::MethodRegistry& methods) {
  methods.Add<BigFan>("Open", &BigFan::Open);
  methods.Add<BigFan>("Close", &BigFan::Close);
  methods.Add<BigFanFactory>("Open", &BigFanFactory::Open);
  methods.Add<BigFanFactory>("Close", &BigFanFactory::Close);
}

}  // namespace

// ChildrenTrigger, which the spider needs too, is registered with the hazards.
void RegisterPropComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<Spring>();
  components.Register<BigFan>();
  components.Register<BigFanFactory>();
  components.Register<WoodBox>();
  components.Register<Rope>();
  // The static's initialiser runs once, so a repeated call registers the components again but not
  // the methods.
  static const bool methodsAdded = (RegisterMethods(engine::data::MethodRegistry::Global()), true);
  (void)methodsAdded;
}
