/*
 * Adds the pickup classes to the global component registry. A new pickup needs its own line here,
 * and the call must come before level files that use pickups are loaded.
 */
#include "level_elements/pickups/PickupRegistration.h"

#include "level_elements/pickups/Coin.h"
#include "level_elements/pickups/DoorKey.h"
#include "level_elements/pickups/Heart.h"
#include "level_elements/pickups/Magnet.h"
#include "level_elements/pickups/TrySkin.h"
#include "platform/data/ComponentRegistry.h"

void RegisterPickupComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<Coin>();
  components.Register<Heart>();
  components.Register<Magnet>();
  components.Register<DoorKey>();
  components.Register<TrySkin>();
}
