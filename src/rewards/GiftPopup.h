#pragma once
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "rewards/GiftData.h"
#include "rewards/GiftItem.h"
#include "ui/popups/BasePopup.h"

// The level gift: five boxes drawn once per player record from the gift
// catalogue, each a skin earned with rewarded ads. At the first opening the
// boxes' doors open one after another.
class GiftPopup final : public BasePopup {
  TR_COMPONENT(GiftPopup)

 public:
  static constexpr float kDoorsDelay = 1.0f;
  static constexpr float kDoorsDuration = 3.0f;

  engine::Ref<engine::Transform> container;
  engine::Ref<engine::ui::Button> backButton;
  std::vector<engine::Ref<GiftItem>> giftItems;
  engine::Ref<GiftData> giftData;

  void Initialized();

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Register();
  std::vector<int> Choose();
  void SetUp(const std::vector<int>& chosen, bool firstOpen);
  void OpenDoorsInTurn();

  engine::Tween _doors;
  int _openedUpTo = -1;
  bool _isInit = false;
};
