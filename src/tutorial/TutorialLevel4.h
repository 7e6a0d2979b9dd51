#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Joystick.h"

// The look-around lesson of level 4, shown at every start of the level: a
// panel with a copy of the look control. Touching the copy lifts the overlay;
// releasing it ends the lesson and finishes the look-around step. The copy
// drives the level's real look control, so the drag looks around.
class TutorialLevel4 final : public engine::Component {
  TR_COMPONENT(TutorialLevel4)

 public:
  static constexpr int kStep = 2;

  engine::Ref<engine::GameObject> tutorial;
  engine::Ref<engine::GameObject> blackScene;
  engine::Ref<engine::ui::Joystick> fakeMoveCam;
  // The level's look control that the copy drives; none: the copy only teaches.
  engine::Ref<engine::ui::Joystick> moveCam;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

 private:
  void ShareLook();
  void OnMoveCamera();
  void OnEndMoveCamera();
};
