#include "level_elements/platforms/PlatformRegistration.h"

#include "level_elements/platforms/AutoMovingPlatform.h"
#include "level_elements/platforms/BaseMovingPlatform.h"
#include "level_elements/platforms/LineDrawer.h"
#include "level_elements/platforms/SpinPlatform.h"
#include "level_elements/platforms/StandUpMovePlatform.h"
#include "level_elements/platforms/TriggerPlatform.h"
#include "platform/data/ComponentRegistry.h"

// Nothing here is editor-callable: switches reach a TriggerPlatform through
// their triggerPlatform field, which passes the ball along.
void RegisterPlatformComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<BaseMovingPlatform>();
  components.Register<AutoMovingPlatform>();
  components.Register<StandUpMovePlatform>();
  components.Register<TriggerPlatform>();
  components.Register<SpinPlatform>();
  components.Register<LineDrawer>();
}
