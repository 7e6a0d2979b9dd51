#pragma once
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/data/Prefab.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ToggleGroup.h"
#include "rewards/SkinData.h"
#include "rewards/SkinItem.h"

class SkinPopup;

// One tab of the skin popup, rebuilt from the catalogue at every opening: its
// skins as items in a toggle group. Highlighting an owned skin chooses it;
// highlighting a locked one previews it and offers a rewarded-ad trial.
class SkinBoard : public engine::Component {
  TR_COMPONENT(SkinBoard)

 public:
  static constexpr const char* kTryNowPlacement = "Rewarded_Rewarded_SkinPopup_TryNow";

  engine::Ref<engine::Transform> container;
  std::vector<engine::Ref<SkinItem>> skinItems;
  engine::Ref<engine::ui::Button> tryNowButton;
  engine::Ref<engine::GameObject> selectedObj;  // marks the highlighted skin as the chosen one
  engine::Ref<engine::ui::ToggleGroup> group;
  engine::Ref<::SkinPopup> SkinPopup;  // the owning popup, set by Init
  engine::Ref<SkinItem> Item;          // the highlighted item

  virtual void Init(::SkinPopup& popup, const SkinData& data, const engine::data::Prefab& itemTemplate);
  virtual void SpawnSkinItem(const SkinData& data, const engine::data::Prefab& itemTemplate);
  virtual void OnToggleOn(SkinItem& item);

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  // The items of the tab's catalogue entries, made anew under container.
  void SpawnItems(const SkinData& data, const engine::data::Prefab& itemTemplate, LocationType location);
  SkinItem* FindItem(const std::string& skinName) const;
  // Turns the item's toggle on and tells its listeners even when it already was.
  static void TurnOn(SkinItem& item);
  static void SetShown(const engine::Ref<engine::GameObject>& go, bool shown);
  static void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown);
  // The item's skin is now owned and chosen: marks and buttons follow.
  void ShowChosen(SkinItem& item);

 private:
  void Register();
  void TryNow();
  void OnTryNowResult(bool earned);
  void HighlightSelected();

  bool _isInit = false;
};
