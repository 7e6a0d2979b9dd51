#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/SceneInstance.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "rewards/DailyGiftPopup.h"
#include "rewards/GiftPopup.h"
#include "rewards/MissionPopup.h"
#include "rewards/SkinExpiredPopup.h"
#include "rewards/SkinPopup.h"
#include "rewards/SpinPopup.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/CongratsPopup.h"
#include "ui/popups/NotEnoughCoinPopup.h"
#include "ui/popups/PopupController.h"
#include "ui/popups/PurchaseSuccessPopup.h"
#include "ui/popups/PurchaseSuccessPopupWithDoubleValue.h"
#include "ui/popups/PurchaseType.h"
#include "ui/popups/QuitPopup.h"
#include "ui/popups/RatingPopup.h"
#include "ui/popups/WinPopup.h"

// The popup manager of the menu scene. Every show operation except the two
// congratulations ones does nothing while its popup is already open; each
// does nothing while its popup is not wired.
//
// Each popup field is typed as a plain popup until its class exists; its show
// operation then changes the field's type and initialises it (with the
// operation's arguments) before opening.
class MenuPopupController final : public PopupController {
  TR_COMPONENT(MenuPopupController)

 public:
  engine::Ref<WinPopup> winPopup;
  engine::Ref<SkinPopup> skinPopup;
  engine::Ref<CongratsPopup> congratsPopup;
  engine::Ref<PurchaseSuccessPopup> purchaseSuccessPopup;
  engine::Ref<SkinExpiredPopup> skinExpiredPopup;
  engine::Ref<NotEnoughCoinPopup> notEnoughCoinPopup;
  engine::Ref<SpinPopup> spinPopup;
  engine::Ref<PurchaseSuccessPopupWithDoubleValue> purchaseSuccessPopupWithDoubleValue;
  engine::Ref<MissionPopup> missionPopup;
  engine::Ref<RatingPopup> ratingPopup;
  engine::Ref<DailyGiftPopup> dailyGiftPopup;
  engine::Ref<GiftPopup> giftPopup;
  engine::Ref<QuitPopup> quitPopup;

  // The first manager created in the scene; null in a scene without one.
  static MenuPopupController* Instance() { return SceneInstance<MenuPopupController>::Get(); }

  void Fields(engine::data::FieldVisitor& f) override;

  void ShowWinPopup();
  // Opens the skin tab 0.
  void ShowSkinPopup();
  // Pushes the popup again when it is already open.
  void ShowCongratsPopup(const std::string& skin);
  // The skins one after another from index 0, then `callback`. Pushes again when open.
  void ShowUnlockSkinsPopup(const std::vector<std::string>& skins, Action callback);
  void ShowPurchaseSuccess(PurchaseType type, int64_t value, Action complete);
  void ShowSkinExpired();
  void ShowNotEnoughCoinPopup(Action callback);
  void ShowSpinPopup();
  // While that popup is open a further reward waits for it to close, then opens:
  // two gifts of one day are both paid, each once.
  void ShowPurchaseSuccessDoubleValue(PurchaseType type, int64_t value, Action complete);
  void ShowMissionPopup();
  void ShowRatingPopup();
  void ShowDailyGiftPopup();
  void ShowGiftPopup();
  // "Quit?"; nothing while it is open.
  void ShowQuitPopup();

 protected:
  void Awake() override;
  // The back key in the menu with nothing open asks whether to quit, where the
  // game may end itself; elsewhere it passes on.
  bool BackWithNoPopup() override;

 private:
  struct QueuedReward {
    PurchaseType type;
    int64_t value;
    Action complete;
  };
  void OpenDoubleValue(QueuedReward reward);
  void OpenNextQueuedReward();

  std::deque<QueuedReward> _queuedRewards;
};
