#pragma once
#include <optional>
#include <string>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/SkinData.h"
#include "ui/popups/BasePopup.h"

// After a won level played in a trial skin: buy it with coins (coin skins
// only), try it for one more level after a rewarded ad, or close, which ends
// the trial.
class SkinExpiredPopup final : public BasePopup {
  TR_COMPONENT(SkinExpiredPopup)

 public:
  static constexpr const char* kTryPlacement = "Rewarded_ExpiredPopup_TrySkin";

  engine::Ref<engine::Transform> container;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> buyByCoinButton;
  engine::Ref<engine::ui::Button> tryButton;
  engine::Ref<engine::ui::Text> coinValue;
  engine::Ref<engine::SkeletonGraphic> red;
  engine::Ref<engine::SkeletonGraphic> blue;
  engine::Ref<SkinData> skinData;

  void Initialized();
  // As the close button: the trial ends.
  void OnBackKey() override { CloseByButton(); }

  const std::string& skinName() const { return _skinName; }

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Register();
  int64_t Price() const;
  void BuyByCoin();
  void Try();
  void OnTryResult(bool earned);
  void CloseByButton();

  std::optional<SkinInfo> _skinInfo;
  std::string _skinName;
  bool _isInit = false;
};
