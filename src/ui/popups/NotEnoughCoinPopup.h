#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/BasePopup.h"

// Too few coins: offers a rewarded ad for REWARDED_FREE_COIN coins, which the
// reward popup then pays.
class NotEnoughCoinPopup final : public BasePopup {
  TR_COMPONENT(NotEnoughCoinPopup)

 public:
  static constexpr const char* kPlacement = "Rewarded_NotEnoughCoin";

  engine::Ref<engine::Transform> container;
  engine::Ref<engine::ui::Button> adButton;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Text> adValue;

  // callback is kept with the popup; the popup itself never runs it.
  void Initialized(Action callback);

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Register();
  void WatchAd();
  void OnAdResult(bool earned);

  bool _isInit = false;
  Action _complete;
};
