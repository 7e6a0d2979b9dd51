#pragma once
#include <cstdint>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/ui/Text.h"
#include "rewards/SkinBoard.h"

// The coin skins: the unlock button buys a random locked skin of the tab (the
// highlight shuffles over them first) at the price shown, which rises by
// increaseValue with every skin bought with coins.
class PurchaseSkinTab final : public SkinBoard {
  TR_COMPONENT(PurchaseSkinTab)

 public:
  static constexpr int kShuffleSteps = 10;
  static constexpr double kShuffleStep = 0.25;  // unscaled seconds per step, and before the popup

  engine::Ref<engine::ui::Button> unlockButton;
  engine::Ref<engine::ui::Text> coinValue;
  int64_t baseValue = 0;
  int64_t increaseValue = 0;

  void Init(::SkinPopup& popup, const SkinData& data, const engine::data::Prefab& itemTemplate) override;
  void SpawnSkinItem(const SkinData& data, const engine::data::Prefab& itemTemplate) override;
  void OnToggleOn(SkinItem& item) override;

  void UpdateValue();
  void InitValue();
  void Unlock();

  int64_t currentValue() const { return _currentValue; }
  bool isUnlockAll() const { return _isUnlockAll; }
  // A random pick is running: the unlock button waits for it.
  bool isPicking() const { return _isPicking; }

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Register();
  std::vector<std::string> LockedSkins() const;
  int RandomIndex(size_t count);
  engine::Task RandomPick();
  void Buy(SkinItem& item);

  int64_t _currentValue = 0;
  std::vector<SkinInfo> _skinInfos;
  bool _isUnlockAll = false;
  bool _isPicking = false;
  bool _isInit = false;
};
