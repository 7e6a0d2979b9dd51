/*
 * Holds the scene parts of one calendar cell together with the state a claim needs later. Init
 * must run before a claim can pay: until then the status is Wait, and ClaimReward returns at once.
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

// The cell of one of days 1 to 6: the day's first gift and its claim button.
class DailyGiftItem final : public engine::Component {
  TR_COMPONENT(DailyGiftItem)

 public:
  using Action = std::function<void()>;

  engine::Ref<engine::GameObject> claimedObj;
  engine::Ref<engine::GameObject> dayObj;
  engine::Ref<engine::GameObject> claimButtonObj;
  engine::Ref<engine::ui::Button> claimButton;
  engine::Ref<engine::GameObject> skinObj;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> heartObj;
  engine::Ref<engine::ui::Text> valueText;
  engine::Ref<engine::SkeletonGraphic> red;
  engine::Ref<engine::SkeletonGraphic> blue;

  // The index is the day number counted from 1, and it is the number recorded when the day is
  // claimed. An empty claim callback is allowed.
  void Init(const DailyGift& dailyGift, DailyGiftStatus status, int index, Action claim);
  void ClaimReward();
  DailyGiftStatus status() const { return _status; }

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Apply(DailyGiftStatus status);
  void ShowFirstGift();

  // A copy, so a later tap does not depend on the argument given to Init.
  DailyGift _dailyGift;
  DailyGiftStatus _status = DailyGiftStatus::Wait;
  Action _claimAction;
  int _index = 0;
  bool _isInit = false;
};
