/*
 * Fills the engine's global registries in two layers. Content (art, effects, sound recipes, ball
 * looks, rewards) goes in first, then the component types that scene and prefab files create by
 * name. RegisterForHeadlessTools puts the platform's components before these two layers and
 * in-memory services after them, for tools that do not go through main.
 */
#include "game/GameRegistration.h"

#include "art/ArtLibrary.h"
#include "art/EffectPresets.h"
#include "camera/CameraRegistration.h"
#include "characters/CharacterRegistration.h"
#include "characters/looks/LooksRegistration.h"
#include "core/AutoGarbageCollect.h"
#include "core/CoreRegistration.h"
#include "level/LevelRegistration.h"
#include "level_elements/doors/DoorRegistration.h"
#include "level_elements/hazards/HazardRegistration.h"
#include "level_elements/light/LightRegistration.h"
#include "level_elements/pickups/PickupRegistration.h"
#include "level_elements/platforms/PlatformRegistration.h"
#include "level_elements/props/PropRegistration.h"
#include "level_elements/surfaces/SurfaceRegistration.h"
#include "level_elements/switches/SwitchRegistration.h"
#include "platform/app/PlatformComponents.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/render/TextureLibrary.h"
#include "player/PlayerRegistration.h"
#include "rewards/RewardPopupRegistration.h"
#include "rewards/RewardsRegistration.h"
#include "services/GameServices.h"
#include "services/ServiceRegistration.h"
#include "sound/SoundRegistration.h"
#include "sound/recipes/SoundRecipes.h"
#include "tutorial/TutorialRegistration.h"
#include "ui/popups/PopupRegistration.h"
#include "ui/scenes/SceneRegistration.h"
#include "ui/widgets/WidgetRegistration.h"

void RegisterGameContent() {
  art::ArtLibrary::Register(engine::TextureLibrary::Global());
  art::EffectPresets::Register();
  sound::RegisterSoundRecipes();
  looks::RegisterBallLooks();
  RegisterRewardsContent();
}

// Registers the content too, so one call is enough; main makes it before it checks a level or runs
// the game.
void RegisterGameComponents() {
  RegisterGameContent();
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<AutoGarbageCollect>();
  RegisterSoundComponents();
  RegisterCoreComponents();
  RegisterCharacterComponents();
  RegisterLevelComponents();
  RegisterDoorComponents();
  RegisterHazardComponents();
  RegisterLightComponents();
  RegisterPropComponents();
  RegisterPickupComponents();
  RegisterCameraComponents();
  RegisterSurfaceComponents();
  RegisterPlatformComponents();
  RegisterSwitchComponents();
  RegisterPlayerComponents();
  RegisterWidgetComponents();
  RegisterPopupComponents();
  RegisterRewardPopupComponents();
  RegisterSceneComponents();
  RegisterServiceComponents();
  RegisterRewardsComponents();
  RegisterTutorialComponents();
}

void RegisterForHeadlessTools() {
  // A function-local static runs its initializer once, and C++ makes concurrent callers wait for
  // it to finish. Repeated calls therefore neither register the components again nor replace the
  // installed services.
  static const bool done = [] {
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
    GameServices::Install({});  // saves and analytics in memory
    return true;
  }();
  (void)done;
}
