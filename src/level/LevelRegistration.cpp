#include "level/LevelRegistration.h"

#include "level/CheckPoint.h"
#include "level/CoinCollector.h"
#include "level/KeyCollector.h"
#include "platform/data/ComponentRegistry.h"

void RegisterLevelComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<KeyCollector>();
  components.Register<CoinCollector>();
  components.Register<CheckPoint>();
}
