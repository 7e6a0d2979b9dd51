#pragma once
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/LuckySpinData.h"
#include "rewards/SpinItem.h"
#include "ui/popups/BasePopup.h"

// The lucky-spin wheel: a free spin every FREE_SPIN_COOLDOWN_HOURS, more spins
// for rewarded ads; the prize is paid through the reward popups.
class SpinPopup final : public BasePopup {
  TR_COMPONENT(SpinPopup)

 public:
  static constexpr float kSlotAngle = 45.0f;
  static constexpr float kFirstSlotAngle = 90.0f;  // the slot under the pointer at the top
  static constexpr float kSpinTurns = 3600.0f;     // ten turns, then the prize's own angle
  static constexpr float kSpinDuration = 5.0f;
  static constexpr int kOwnedSkinCoins = 2000;
  static constexpr const char* kFreeSpinText = "FREE SPIN";
  static constexpr const char* kAdPlacement = "Rewarded_Spin";
  static constexpr const char* kCountDownTag = "spin-count-down";

  engine::Ref<engine::Transform> container;
  engine::Ref<LuckySpinData> data;
  engine::Ref<SpinItem> item;  // the slot template
  std::vector<engine::Ref<SpinItem>> itemList;
  engine::Ref<engine::ui::Text> timeRemain;
  engine::Ref<engine::ui::Text> spinRemain;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> adSpinButton;
  engine::Ref<engine::ui::Button> freeSpinButton;
  engine::Color normalColor = engine::Color::White();
  engine::Color coolDownColor = engine::Color::White();
  engine::Ref<engine::Transform> rollObj;

  void Initialized();
  void SetFreeSpinAvailable();
  void SetOnCountDown();
  void FreeSpin();
  void AdSpin();
  // The prize of the spin just counted.
  int ChoosePrize();
  bool spinning() const { return _spin.IsActive(); }

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Register();
  void CreateSlots();
  void Roll();
  void Tick();
  void ShowResult(int index);
  engine::Routine CountDown();

  engine::Tween _spin;
  float _tickReference = 0.0f;
  bool _isInit = false;
};
