/*
 * Makes the light elements known to the engine's global registries: the component types, and a
 * choice of their methods under string names. RegisterLightComponents is the entry point for both.
 */
#include "level_elements/light/LightRegistration.h"

#include "level_elements/light/Laser.h"
#include "level_elements/light/LaserGun.h"
#include "level_elements/light/Light.h"
#include "level_elements/light/LightReceiver.h"
#include "level_elements/light/LightSource.h"
#include "level_elements/light/Mirror.h"
#include "level_elements/light/RotateLaser.h"
#include "level_elements/light/RotateMirror.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"

namespace {

// The strings are lookup keys, separate from the C++ names. A method can be renamed while its
// string stays, but a changed string cuts off whatever still uses the old one.
void RegisterMethods(engine::data::MethodRegistry& methods) {
  methods.Add<Laser>("SetRange", &Laser::SetRange);
  methods.Add<Laser>("AutoUpdateDirection", &Laser::AutoUpdateDirection);
  methods.Add<LaserGun>("SetRange", &LaserGun::SetRange);
  methods.Add<LaserGun>("UpdateDirection", &LaserGun::UpdateDirection);
  methods.Add<LaserGun>("OnAngleChange", &LaserGun::OnAngleChange);
  methods.Add<RotateLaser>("OnvalueChange", &RotateLaser::OnvalueChange);
  methods.Add<Light>("AutoUpdateDirection", &Light::AutoUpdateDirection);
  methods.Add<Light>("Active", &Light::Active);
  methods.Add<LightSource>("ActiveLight", &LightSource::ActiveLight);
  methods.Add<LightReceiver>("LightTrigger", &LightReceiver::LightTrigger);
  methods.Add<LightReceiver>("LightInActive", &LightReceiver::LightInActive);
}

}  // namespace

void RegisterLightComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<Laser>();
  components.Register<LaserGun>();
  components.Register<RotateLaser>();
  components.Register<Light>();
  components.Register<LightSource>();
  components.Register<LightReceiver>();
  components.Register<Mirror>();
  components.Register<RotateMirror>();
  // A function-local static is initialised once, so the methods are added a single time however
  // often this function runs, while the component calls above repeat. The comma turns the void
  // call into a value.
  static const bool methodsAdded = (RegisterMethods(engine::data::MethodRegistry::Global()), true);
  (void)methodsAdded;
}
