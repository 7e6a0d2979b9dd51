#include "rewards/RewardsRegistration.h"

#include "platform/data/DataAssetRegistry.h"
#include "player/UserDataController.h"
#include "rewards/SkinData.h"

void RegisterRewardsContent() {
  engine::data::DataAssetRegistry::Global().Register<SkinData>();
  // Whatever catalogue the scenes have loaded; none loaded yet owns nothing more.
  UserDataController::UseOwnedSkins([] {
    const SkinData* catalogue = SkinData::Instance();
    return catalogue ? catalogue->OwnedByEveryone() : std::vector<std::string>{};
  });
}

void RegisterRewardsComponents() {}
