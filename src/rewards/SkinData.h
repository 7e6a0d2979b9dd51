#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/AssetSingleton.h"
#include "platform/data/DataAsset.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonData.h"
#include "rewards/SkinInfo.h"

// The skin catalogue (assets/data/SkinData.json): every skin of the ball
// skeleton, how it is obtained and which tab lists it, in display order, and
// the two numbers of the coin price. Checked at load against the skeleton, so
// a skin the balls cannot wear never reaches a screen.
class SkinData final : public AssetSingleton<SkinData, engine::data::DataAsset> {
  TR_DATA_ASSET(SkinData)

 public:
  static constexpr const char* kPath = "data/SkinData";
  static constexpr int kLastLevel = 75;  // the highest level a Level skin may wait for

  engine::Ref<engine::SkeletonData> skeleton;
  std::vector<SkinInfo> skins;
  int64_t baseCoinValue = 0;  // the first skin bought with coins
  int64_t increaseValue = 0;  // added per skin already bought with coins

  void Fields(engine::data::FieldVisitor& f) override;
  bool Validate(std::string& error) const override;

  // The entry of that name has the unlock type Included.
  bool IsSkinPremium(std::string_view skinName) const;
  // Null when the catalogue has no skin of that name.
  const SkinInfo* Find(std::string_view skinName) const;
  // The entries of one tab, in catalogue order.
  std::vector<SkinInfo> SkinsIn(LocationType location) const;
  // Every Included skin and every skin of the premium tab, in catalogue order.
  std::vector<std::string> OwnedByEveryone() const;
  // The first Level skin whose level is `level`: what winning it offers.
  const SkinInfo* FindLevelSkin(int level) const;
  // The coin price of the next skin after `bought` skins bought with coins
  // (held at the top of the range rather than overflowing).
  int64_t CoinPrice(int bought) const { return PriceAfter(baseCoinValue, increaseValue, bought); }
  static int64_t PriceAfter(int64_t base, int64_t increase, int bought);
};
