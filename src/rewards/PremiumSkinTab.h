#pragma once
#include "rewards/SkinBoard.h"

// The owned skins: highlighting one simply chooses it.
class PremiumSkinTab final : public SkinBoard {
  TR_COMPONENT(PremiumSkinTab)

 public:
  void SpawnSkinItem(const SkinData& data, const engine::data::Prefab& itemTemplate) override {
    SpawnItems(data, itemTemplate, LocationType::Premium);
  }
};
