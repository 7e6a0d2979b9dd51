#pragma once
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "rewards/DailyGiftData.h"
#include "rewards/DailyGiftItem.h"
#include "rewards/Day7.h"
#include "ui/popups/BasePopup.h"

// The seven-day calendar: a day becomes claimable a day after the one before
// and stays so until it is claimed; the statuses are read from the record at
// every opening.
class DailyGiftPopup final : public BasePopup {
  TR_COMPONENT(DailyGiftPopup)

 public:
  engine::Ref<engine::Transform> container;
  std::vector<engine::Ref<DailyGiftItem>> dailyGiftItems;
  engine::Ref<Day7> day7;
  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<DailyGiftData> data;

  void Initialized();

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Register();

  bool _isInit = false;
};
