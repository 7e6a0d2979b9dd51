/*
 * Enters the three counters in the global component registry, and the methods that events look up
 * by string in the global method registry.
 */
#include "player/PlayerRegistration.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"
#include "player/CoinController.h"
#include "player/LifeController.h"
#include "player/MagneticController.h"

namespace {

void RegisterMethods(engine::data::MethodRegistry& methods) {
  methods.Add<CoinController>("UpdateCoin", &CoinController::UpdateCoin);
  methods.Add<LifeController>("UpdateLife", &LifeController::UpdateLife);
  methods.Add<MagneticController>("Init", &MagneticController::Init);
  methods.Add<MagneticController>("ActiveMagnetic", &MagneticController::ActiveMagnetic);
}

}  // namespace

void RegisterPlayerComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<CoinController>();
  components.Register<LifeController>();
  components.Register<MagneticController>();
  // A local static is initialised once, so later calls skip the methods while the component
  // registrations above run again. The comma expression turns the void call into the bool it
  // needs.
  static const bool methodsAdded = (RegisterMethods(engine::data::MethodRegistry::Global()), true);
  (void)methodsAdded;
}
