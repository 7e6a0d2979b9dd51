/*
 * Makes the popup components known to the global component registry, exposes two methods by name,
 * and connects the rewarded-ad notices to the popup managers. The component list is registered on
 * every call, while the methods and notice handlers are set up on the first call alone. The
 * handlers keep no manager; they look up the current one each time a notice arrives.
 */
#include "ui/popups/PopupRegistration.h"

#include <string>

#include "platform/data/ComponentRegistry.h"
#include "platform/data/MethodRegistry.h"
#include "services/RewardedAdNotices.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/CongratsPopup.h"
#include "ui/popups/GamePlayPopupController.h"
#include "ui/popups/HowToPlayPopup.h"
#include "ui/popups/MenuPopupController.h"
#include "ui/popups/LosePopup.h"
#include "ui/popups/NotEnoughCoinPopup.h"
#include "ui/popups/NotificationInGame.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/PurchaseSuccessPopup.h"
#include "ui/popups/PurchaseSuccessPopupWithDoubleValue.h"
#include "ui/popups/QuitPopup.h"
#include "ui/popups/RatingPopup.h"
#include "ui/popups/WinPopup.h"

namespace {

// The strings are the names under which the methods are registered, so they have to stay the same
// as the names used to look them up, even if the C++ methods are renamed.
void RegisterMethods(engine::data::MethodRegistry& methods) {
  methods.Add<BasePopup>("Close", &BasePopup::Close);
  methods.Add<PopupController>("LockScene", &PopupController::LockScene);
}

// A notice is taken only where the scene's manager has a popup for it;
// otherwise the gate writes its log line.
void ConnectNotices() {
  // The manager is looked up inside the handler, so this can be connected before a menu exists and
  // still finds the right one after a scene change. Returning false reports that the notice was
  // not shown.
  RewardedAdNotices::ConnectMenu([](const std::string& title, const std::string& description) {
    MenuPopupController* popups = MenuPopupController::Instance();
    if (!popups || !popups->notificationPopup) return false;
    popups->ShowNotification(title, description, {});
    return true;
  });
  // Levels take a single text without a title, and the test is on notificationInGame, not on the
  // notificationPopup that both managers inherit.
  RewardedAdNotices::ConnectGame([](const std::string& text) {
    GamePlayPopupController* popups = GamePlayPopupController::Instance();
    if (!popups || !popups->notificationInGame) return false;
    popups->ShowNotificationText(text);
    return true;
  });
}

}  // namespace

void RegisterPopupComponents() {
  auto& components = engine::data::ComponentRegistry::Global();
  components.Register<BasePopup>();
  components.Register<PausePopup>();
  components.Register<LosePopup>();
  components.Register<NotificationInGame>();
  components.Register<WinPopup>();
  components.Register<NotificationPopup>();
  components.Register<NotEnoughCoinPopup>();
  components.Register<PurchaseSuccessPopup>();
  components.Register<PurchaseSuccessPopupWithDoubleValue>();
  components.Register<CongratsPopup>();
  components.Register<RatingPopup>();
  components.Register<QuitPopup>();
  components.Register<HowToPlayPopup>();
  components.Register<GamePlayPopupController>();
  components.Register<MenuPopupController>();
  // The initialiser of a function-local static runs once. The comma operators run the two calls
  // from left to right and leave true as the stored value.
  static const bool once = (RegisterMethods(engine::data::MethodRegistry::Global()), ConnectNotices(), true);
  (void)once;
}
