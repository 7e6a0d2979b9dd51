#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "ui/popups/BasePopup.h"

// "Quit?" over the menu, opened by the back key when no popup is open on a
// system where the game may end itself: YES ends the program after the
// frame, NO (or the back key again) closes the question.
class QuitPopup final : public BasePopup {
  TR_COMPONENT(QuitPopup)

 public:
  engine::Ref<engine::Transform> container;
  engine::Ref<engine::ui::Button> yesButton;
  engine::Ref<engine::ui::Button> noButton;

  // Before every opening.
  void Initialized();

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Register();

  bool _isInit = false;
};
