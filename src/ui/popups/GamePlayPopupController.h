#pragma once
#include <string>

#include "core/SceneInstance.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/HowToPlayPopup.h"
#include "ui/popups/LosePopup.h"
#include "ui/popups/NotificationInGame.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/PopupController.h"

// The popup manager of a level scene. None of its show operations checks
// whether the popup is already open; each does nothing while its popup is
// not wired.
class GamePlayPopupController final : public PopupController {
  TR_COMPONENT(GamePlayPopupController)

 public:
  engine::Ref<PausePopup> pausePopup;
  engine::Ref<LosePopup> losePopup;
  engine::Ref<NotificationInGame> notificationInGame;
  engine::Ref<HowToPlayPopup> howToPlayPopup;

  // The first manager created in the scene; null in a scene without one.
  static GamePlayPopupController* Instance() { return SceneInstance<GamePlayPopupController>::Get(); }

  void Fields(engine::data::FieldVisitor& f) override;

  // GamePlayController.Pause calls it once the level is frozen.
  void ShowPausePopup();
  // The end of GamePlayController.Lose.
  void ShowLosePopup();
  // The rewarded-ad gate's notice in levels.
  void ShowNotificationText(const std::string& description);
  // The pause screen's "How to play" page, over it; nothing while it is open.
  void ShowHowToPlayPopup();

 protected:
  void Awake() override;

 private:
};
