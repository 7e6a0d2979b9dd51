/*
 * Enters the hazard components in the global ComponentRegistry and, for three of them, methods
 * under string names in the global MethodRegistry. Each call of RegisterHazardComponents makes the
 * component entries again, while the method entries are added on the first call only.
 */
#include "level_elements/hazards/HazardRegistration.h"

#include "level_elements/hazards/ChildrenTrigger.h"
#include "level_elements/hazards/DamageObject.h"
#include "level_elements/hazards/MovingSaw.h"
#include "level_elements/hazards/MovingSpike.h"
#include "level_elements/hazards/Saw.h"
#include "level_elements/hazards/Spider.h"
#include "level_elements/hazards/Spike.h"
#include "level_elements/hazards/Stamping.h"
#include "level_elements/hazards/Water.h"
#include "level_elements/hazards/WaterEffect.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"

namespace {

// The strings are the lookup names, separate from the C++ names, so a renamed method must keep its
// string for stored names to go on matching.
void RegisterMethods(engine::data::MethodRegistry& methods) {
  methods.Add<MovingSaw>("Init", &MovingSaw::Init);
  methods.Add<MovingSaw>("PlaySoundMoving", &MovingSaw::PlaySoundMoving);
  methods.Add<MovingSaw>("PlaySoundStop", &MovingSaw::PlaySoundStop);
  methods.Add<MovingSpike>("MoveUp", &MovingSpike::MoveUp);
  methods.Add<MovingSpike>("MoveDown", &MovingSpike::MoveDown);
  methods.Add<Stamping>("OnvalueChange", &Stamping::OnvalueChange);
}

}  // namespace

void RegisterHazardComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<DamageObject>();
  components.Register<Saw>();
  components.Register<Spike>();
  components.Register<Water>();
  components.Register<WaterEffect>();
  components.Register<MovingSaw>();
  components.Register<MovingSpike>();
  components.Register<Stamping>();
  components.Register<Spider>();
  components.Register<ChildrenTrigger>();
  // A function-local static is initialised once. The comma supplies the value true, since
  // RegisterMethods returns void.
  static const bool methodsAdded = (RegisterMethods(engine::data::MethodRegistry::Global()), true);
  (void)methodsAdded;
}
