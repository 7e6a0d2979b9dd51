/*
 * Adds the types behind the reminders and the reward popups to two global registries, one for
 * components and one for data assets. It creates no popup and loads no data; it makes the types
 * known to the registries. The skin popup's types are registered by RegisterRewardsContent and
 * RegisterRewardsComponents instead.
 */
#include "rewards/RewardPopupRegistration.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataAssetRegistry.h"
#include "rewards/CustomNotification.h"
#include "rewards/DailyGiftData.h"
#include "rewards/DailyGiftItem.h"
#include "rewards/DailyGiftPopup.h"
#include "rewards/Day7.h"
#include "rewards/GiftData.h"
#include "rewards/GiftItem.h"
#include "rewards/GiftPopup.h"
#include "rewards/LuckySpinButton.h"
#include "rewards/LuckySpinData.h"
#include "rewards/MissionItem.h"
#include "rewards/MissionPopup.h"
#include "rewards/SpinItem.h"
#include "rewards/SpinPopup.h"

void RegisterRewardPopupComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<CustomNotification>();
  components.Register<MissionItem>();
  components.Register<MissionPopup>();
  components.Register<SpinItem>();
  components.Register<SpinPopup>();
  components.Register<LuckySpinButton>();
  components.Register<DailyGiftItem>();
  components.Register<Day7>();
  components.Register<DailyGiftPopup>();
  components.Register<GiftItem>();
  components.Register<GiftPopup>();
  // These three are data assets, not components, so they go to the other registry. A new type of
  // either kind needs its include and its line here.
  engine::data::DataAssetRegistry::Global().Register<LuckySpinData>();
  engine::data::DataAssetRegistry::Global().Register<GiftData>();
  engine::data::DataAssetRegistry::Global().Register<DailyGiftData>();
}
