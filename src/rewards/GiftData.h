#pragma once
#include <string>
#include <vector>

#include "platform/data/DataAsset.h"
#include "platform/data/FieldVisitor.h"

// One box of the level gift: a skin earned with `unlockValue` rewarded ads.
struct GiftInfo {
  std::string skinName;
  bool isSpecial = false;  // the special look and effect
  int unlockValue = 1;

  void Fields(engine::data::FieldVisitor& f) {
    f("skinName", skinName);
    f("isSpecial", isSpecial);
    f("unlockValue", unlockValue);
  }
};

// The level gift's catalogue (assets/data/GiftData.json): five of its boxes
// are drawn once per player record.
class GiftData final : public engine::data::DataAsset {
  TR_DATA_ASSET(GiftData)

 public:
  static constexpr int kBoxes = 5;

  std::vector<GiftInfo> giftList;

  void Fields(engine::data::FieldVisitor& f) override { f("giftList", giftList); }
  bool Validate(std::string& error) const override;
};
