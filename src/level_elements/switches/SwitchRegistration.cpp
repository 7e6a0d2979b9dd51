#include "level_elements/switches/SwitchRegistration.h"

#include "level_elements/switches/BaseSwitch.h"
#include "level_elements/switches/JoyStickSwitch.h"
#include "level_elements/switches/StandUpSwitch.h"
#include "platform/data/ComponentRegistry.h"

// The switches' own operations take the ball that worked them, so events
// cannot call them; their switchOn / switchOff call the methods of others.
void RegisterSwitchComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<BaseSwitch>();
  components.Register<StandUpSwitch>();
  components.Register<JoyStickSwitch>();
}
