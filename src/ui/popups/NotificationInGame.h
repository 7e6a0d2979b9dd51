#pragma once
#include <string>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/tasks/Task.h"
#include "ui/popups/BasePopup.h"

namespace engine::ui {
class Text;
}

// The level's short self-closing message (no connection, no ad ready). Its
// stay runs on game time, so a notice over a paused level waits for the level
// to run again, unless the back key closes it first.
class NotificationInGame final : public BasePopup {
  TR_COMPONENT(NotificationInGame)

 public:
  engine::Ref<engine::ui::Text> descriptionTxt;
  float stayDuration = 1.5f;  // game seconds open after the opening animation

  void Fields(engine::data::FieldVisitor& f) override;

  // Before every opening.
  void Initialized(const std::string& description);

 private:
  void Register();
  engine::Task StayThenClose(int opening);

  bool _isInit = false;
  // Counts openings, so the stay of an earlier opening never closes a later one.
  int _opening = 0;
};
