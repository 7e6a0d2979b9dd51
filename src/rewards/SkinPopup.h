#pragma once
#include <string>

#include "platform/data/FieldVisitor.h"
#include "platform/data/Prefab.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "rewards/BallAnimationInSkinPopup.h"
#include "rewards/PremiumSkinTab.h"
#include "rewards/PurchaseSkinTab.h"
#include "rewards/RescueSkinTab.h"
#include "rewards/SkinData.h"
#include "ui/popups/BasePopup.h"

// The menu's skin collection: three tabs of the catalogue (owned, earned,
// bought with coins) over two preview balls that wear the highlighted skin.
// Closing it dresses the menu balls in the chosen skin.
class SkinPopup final : public BasePopup {
  TR_COMPONENT(SkinPopup)

 public:
  engine::Ref<engine::Transform> container;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::data::Prefab> itemPrefab;
  engine::Ref<SkinData> skinData;
  engine::Ref<engine::ui::Toggle> premiumToggle;
  engine::Ref<engine::ui::Toggle> rescueToggle;
  engine::Ref<engine::ui::Toggle> purchaseToggle;
  engine::Ref<PremiumSkinTab> premiumTab;
  engine::Ref<RescueSkinTab> rescueTab;
  engine::Ref<PurchaseSkinTab> purchaseTab;
  engine::Ref<BallAnimationInSkinPopup> red;
  engine::Ref<BallAnimationInSkinPopup> blue;

  // Opens on tab 0 (premium), 1 (rescue) or 2 (coins); another value opens no tab.
  void Initialized(int tabSelect);
  // Both preview balls put on the skin and jump; an Included skin adds its showcase.
  void OnItemSelected(const std::string& skin);
  // As the close button.
  void OnBackKey() override { CloseByButton(); }

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  static constexpr int kShowcaseTrack = 1;

  void Register();
  void WireTab(engine::Ref<engine::ui::Toggle>& toggle, SkinBoard* board);
  void OnTab(SkinBoard* board, bool on);
  void CloseByButton();
  engine::Ref<engine::ui::Toggle>* ToggleOf(int tab);

  bool _isInit = false;
};
