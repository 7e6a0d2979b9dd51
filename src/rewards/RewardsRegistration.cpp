/*
 * Registers the skin catalogue and the skin popup's components, and gives the player record a
 * function that lists the skins everyone owns. The two functions are separate, so the catalogue
 * and its rule can be set up without the components.
 */
#include "rewards/RewardsRegistration.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataAssetRegistry.h"
#include "player/UserDataController.h"
#include "rewards/BallAnimationInSkinPopup.h"
#include "rewards/PremiumSkinTab.h"
#include "rewards/PurchaseSkinTab.h"
#include "rewards/RescueSkinTab.h"
#include "rewards/SkinData.h"
#include "rewards/SkinExpiredPopup.h"
#include "rewards/SkinItem.h"
#include "rewards/SkinPopup.h"

void RegisterRewardsContent() {
  engine::data::DataAssetRegistry::Global().Register<SkinData>();
  // Whatever catalogue the scenes have loaded; none loaded yet owns nothing more.
  UserDataController::UseOwnedSkins([] {
    // The catalogue is looked up at each call, not captured, so one loaded later is picked up
    // without registering again.
    const SkinData* catalogue = SkinData::Instance();
    return catalogue ? catalogue->OwnedByEveryone() : std::vector<std::string>{};
  });
}

void RegisterRewardsComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<SkinItem>();
  components.Register<PremiumSkinTab>();
  components.Register<RescueSkinTab>();
  components.Register<PurchaseSkinTab>();
  components.Register<BallAnimationInSkinPopup>();
  components.Register<SkinPopup>();
  components.Register<SkinExpiredPopup>();
}
