#pragma once
#include <functional>
#include <string>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "rewards/SkinInfo.h"

// One cell of a skin tab: the skin on both balls, in colour when owned and in
// grey when locked, and a toggle of the tab's group that highlights it.
class SkinItem final : public engine::Component {
  TR_COMPONENT(SkinItem)

 public:
  std::string skinName;
  engine::Ref<engine::SkeletonGraphic> red;
  engine::Ref<engine::SkeletonGraphic> blue;
  engine::Material grayScale = engine::Material::Grayscale;
  engine::Material normal = engine::Material::Normal;
  engine::Ref<engine::GameObject> unlockMark;  // shown when owned
  engine::Ref<engine::GameObject> lockMark;    // shown when locked: grey alone never tells
  engine::Ref<engine::ui::Toggle> toggle;
  UnlockSkinType priceType = UnlockSkinType::None;
  int priceValue = 0;
  // Set by the board; runs when the toggle turns on.
  std::function<void(SkinItem&)> onToggleOn;

  void Init(const SkinInfo& info, engine::ui::ToggleGroup* group);
  bool IsUnlock() const;
  // The skin the balls wear now, a running trial included.
  bool IsSelected() const;
  void SetUnlock();

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void ShowOwned(bool owned);
};
