/*
 * Enters the ball's component types in the one global registry, through which data files reach
 * them by name. It has to run before a file that places these components is loaded, and a new ball
 * component needs its own Register line here.
 */
#include "characters/CharacterRegistration.h"

#include "characters/CharacterAnimation.h"
#include "characters/CharacterController.h"
#include "characters/CharacterHealthPoint.h"
#include "characters/CharacterMagnetic.h"
#include "characters/CharacterMovement.h"
#include "characters/CharacterSelected.h"
#include "characters/Follower.h"
#include "characters/MagneticEffect.h"
#include "platform/data/ComponentRegistry.h"

void RegisterCharacterComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<CharacterMovement>();
  components.Register<Follower>();
  components.Register<CharacterController>();
  components.Register<CharacterHealthPoint>();
  components.Register<CharacterSelected>();
  components.Register<CharacterAnimation>();
  components.Register<CharacterMagnetic>();
  components.Register<MagneticEffect>();
}
