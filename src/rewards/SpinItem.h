#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Text.h"
#include "rewards/LuckySpinData.h"

// One slot of the wheel: a skin on the two balls, or coins or lives with their count.
class SpinItem final : public engine::Component {
  TR_COMPONENT(SpinItem)

 public:
  engine::Ref<engine::GameObject> skinObj;
  engine::Ref<engine::GameObject> otherObj;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> heartObj;
  engine::Ref<engine::GameObject> spinObj;
  engine::Ref<engine::ui::Text> valueText;
  engine::Ref<engine::SkeletonGraphic> red;
  engine::Ref<engine::SkeletonGraphic> blue;

  void Init(const SpinItemData& data);

  void Fields(engine::data::FieldVisitor& f) override;
};
