#pragma once
#include <string>
#include <vector>

#include "platform/data/DataAsset.h"
#include "platform/data/FieldVisitor.h"
#include "rewards/ItemType.h"

// One prize of the wheel: coins, lives, or a skin named by its number.
struct SpinItemData {
  ItemType type = ItemType::Coin;
  int value = 0;
  bool isFirstReward = false;  // the player's very first spin lands here
  bool neverReward = false;    // on the wheel, never won

  void Fields(engine::data::FieldVisitor& f) {
    f("type", type);
    f("value", value);
    f("isFirstReward", isFirstReward);
    f("neverReward", neverReward);
  }
};

// The lucky-spin wheel (assets/data/LuckySpinData.json): its prizes in wheel
// order, 45 degrees apart.
class LuckySpinData final : public engine::data::DataAsset {
  TR_DATA_ASSET(LuckySpinData)

 public:
  static constexpr int kSlots = 8;

  std::vector<SpinItemData> data;

  void Fields(engine::data::FieldVisitor& f) override { f("data", data); }
  bool Validate(std::string& error) const override;
};
