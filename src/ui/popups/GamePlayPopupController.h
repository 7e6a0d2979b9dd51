#pragma once
// Narrow stand-in for the level's popup manager until the pause and lose
// screens exist: each "screen" is a panel of the level's interface that the
// back key (or a click on the panel) closes. Closing the pause panel resumes;
// closing the lose panel restarts the level.
#include "core/SceneSingleton.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/ui/BackKeySubscription.h"

namespace engine {
class GameObject;
}

class GamePlayPopupController : public SceneSingleton<GamePlayPopupController> {
  TR_COMPONENT(GamePlayPopupController)

 public:
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::GameObject> losePanel;

  void Fields(engine::data::FieldVisitor& f) override;

  void ShowPausePopup();
  void ShowLosePopup();
  // Closes whichever panel is open (the panels' click event calls it).
  void CloseTop();

  int pauseShown() const { return _pauseShown; }
  int loseShown() const { return _loseShown; }

 private:
  void Open(engine::Ref<engine::GameObject>& panel);

  engine::ui::BackKeySubscription _back;
  bool _losing = false;
  int _pauseShown = 0;
  int _loseShown = 0;
};
