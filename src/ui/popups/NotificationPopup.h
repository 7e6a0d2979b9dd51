#pragma once
#include <string>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/BasePopup.h"

// The generic notice of both scenes: a title, a line and one action button
// beside the dismiss cross.
class NotificationPopup final : public BasePopup {
  TR_COMPONENT(NotificationPopup)

 public:
  engine::Ref<engine::Transform> container;
  engine::Ref<engine::ui::Text> titleTxt;
  engine::Ref<engine::ui::Text> descriptionTxt;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> xButton;

  // Before every opening; buttonAction (optional) runs when the action button is pressed.
  void Initialized(const std::string& title, const std::string& description, Action buttonAction);

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Register();
  void OnAction();

  bool _isInit = false;
  Action _callback;
};
