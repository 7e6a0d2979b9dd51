#pragma once
// Narrow stand-in for the menu until its screens exist: settles a stored
// level win (coins paid, level advanced) and starts the current level.
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class MenuStartButton : public engine::Component {
  TR_COMPONENT(MenuStartButton)

 public:
  engine::Ref<engine::ui::Text> label;  // shows "LEVEL " + the current level
  engine::Ref<engine::ui::Button> button;

  void Fields(engine::data::FieldVisitor& f) override;

  // The won level's coins go to the purse and the next level opens, once.
  static void SettleLastWin();

 protected:
  void Start() override;
};
