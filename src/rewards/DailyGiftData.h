#pragma once
#include <string>
#include <vector>

#include "platform/data/DataAsset.h"
#include "platform/data/FieldVisitor.h"
#include "rewards/ItemType.h"

// One prize of a day: coins, lives, or a skin named by its number.
struct Gift {
  ItemType type = ItemType::Coin;
  int value = 0;

  void Fields(engine::data::FieldVisitor& f) {
    f("type", type);
    f("value", value);
  }
};

struct DailyGift {
  std::vector<Gift> gifts;

  void Fields(engine::data::FieldVisitor& f) { f("gifts", gifts); }
};

// The seven days of the daily gift (assets/data/DailyGiftData.json): entry 0 is day 1.
class DailyGiftData final : public engine::data::DataAsset {
  TR_DATA_ASSET(DailyGiftData)

 public:
  static constexpr int kDays = 7;

  std::vector<DailyGift> data;

  void Fields(engine::data::FieldVisitor& f) override { f("data", data); }
  bool Validate(std::string& error) const override;
};

enum class DailyGiftStatus : int32_t { Wait = 0, Ready = 1, Claimed = 2 };
