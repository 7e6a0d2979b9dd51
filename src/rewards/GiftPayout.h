#pragma once
#include <string>

#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "rewards/DailyGiftData.h"

// How the daily gift hands out a prize and shows a skin.
class GiftPayout {
 public:
  GiftPayout() = delete;

  // A skin opens the congratulations popup; coins and lives the reward popup
  // with doubling (queued behind one already open, so each is paid once).
  static void Pay(const Gift& gift);
  // Skin S on the two balls: S_1 and S_2.
  static void PutOn(const engine::Ref<engine::SkeletonGraphic>& red, const engine::Ref<engine::SkeletonGraphic>& blue,
                    const std::string& skin);
};
