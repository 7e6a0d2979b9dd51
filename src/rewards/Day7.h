/*
 * Declares the panel that shows the last day as totals instead of a single gift. Init stores the
 * gifts and status and fills the totals; ClaimReward adds them up again from the stored copy and
 * pays one sum per prize type.
 */
#pragma once
#include <functional>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/DailyGiftData.h"

// The last day's larger panel: all its coins, all its lives and its skin.
class Day7 final : public engine::Component {
  TR_COMPONENT(Day7)

 public:
  using Action = std::function<void()>;
  // Counted from 1, so the popup takes this day's gifts from entry 6 of the data.
  static constexpr int kDay = 7;

  engine::Ref<engine::GameObject> claimedObj;
  engine::Ref<engine::GameObject> claimButtonObj;
  engine::Ref<engine::ui::Button> claimButton;
  engine::Ref<engine::ui::Text> coinValue;
  engine::Ref<engine::ui::Text> lifeValue;
  engine::Ref<engine::SkeletonGraphic> red;
  engine::Ref<engine::SkeletonGraphic> blue;

  void Init(const DailyGift& dailyGift, DailyGiftStatus status, Action claim);
  void ClaimReward();
  DailyGiftStatus status() const { return _status; }

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Apply(DailyGiftStatus status);

  DailyGift _dailyGift;
  // Starts as Wait, so a claim before Init does nothing.
  DailyGiftStatus _status = DailyGiftStatus::Wait;
  Action _claimAction;
  bool _isInit = false;
};
