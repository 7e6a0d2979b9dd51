/*
 * Enters the level's component types in the global component registry, and three
 * GamePlayController methods under their text names in the global method registry.
 */
#include "level/LevelRegistration.h"

#include "level/CheckPoint.h"
#include "level/CoinCollector.h"
#include "level/GamePlayController.h"
#include "level/KeyCollector.h"
#include "level/TouchControls.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"

namespace {

void RegisterMethods(engine::data::MethodRegistry& methods) {
  methods.Add<GamePlayController>("SwitchCharacter", &GamePlayController::SwitchCharacter);
  methods.Add<GamePlayController>("UnlockAllLevel", &GamePlayController::UnlockAllLevel);
  methods.Add<GamePlayController>("TogglePause", &GamePlayController::TogglePause);
}

}  // namespace

void RegisterLevelComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<KeyCollector>();
  components.Register<CoinCollector>();
  components.Register<CheckPoint>();
  components.Register<GamePlayController>();
  components.Register<TouchControls>();
  // A function's static is initialised once, on the first call, so later calls repeat the
  // registrations above but not this one. The comma gives the void call a value, true, to store.
  static const bool methodsAdded = (RegisterMethods(engine::data::MethodRegistry::Global()), true);
  (void)methodsAdded;
}
