#pragma once
#include "platform/tasks/Task.h"
#include "platform/ui/Text.h"
#include "rewards/SkinBoard.h"

// The skins earned by playing: a level to reach, a spin or daily-gift prize to
// win, or rewarded ads. A skin whose way is done (its level reached, its prize
// won) is had for one more ad.
class RescueSkinTab final : public SkinBoard {
  TR_COMPONENT(RescueSkinTab)

 public:
  static constexpr const char* kGetItPlacement = "Rewarded_SkinPopup_GetIt";
  static constexpr const char* kUnlockAtLevel = "UNLOCK AT LV.";
  static constexpr double kPlayDelay = 0.1;  // seconds before the level loads

  engine::Ref<engine::ui::Button> unlockByLevelButton;
  engine::Ref<engine::ui::Button> spinOnlyButton;
  engine::Ref<engine::ui::Button> getItButton;
  engine::Ref<engine::ui::Button> dailyGiftOnlyButton;
  engine::Ref<engine::ui::Text> levelTxt;

  void Init(::SkinPopup& popup, const SkinData& data, const engine::data::Prefab& itemTemplate) override;
  void SpawnSkinItem(const SkinData& data, const engine::data::Prefab& itemTemplate) override {
    SpawnItems(data, itemTemplate, LocationType::Rescue);
  }
  void OnToggleOn(SkinItem& item) override;

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Register();
  void HideWays();
  void ShowWayOf(const SkinItem& item);
  void UnlockByLevel();
  engine::Task PlayCurrentLevel();
  void SpinOnly();
  void DailyGiftOnly();
  void GetIt();
  void OnGetItResult(bool earned);

  bool _isInit = false;
};
