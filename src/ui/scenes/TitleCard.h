#pragma once
#include <string>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/render/TextLabel.h"
#include "platform/routines/Routine.h"
#include "platform/tasks/Task.h"

// The title card: the two balls bob and roll, the title fades in, a hint
// blinks below it, and then the game moves on to its menu.
class TitleCard : public engine::Component {
  TR_COMPONENT(TitleCard)

 public:
  engine::Ref<engine::TextLabel> title;
  engine::Ref<engine::TextLabel> hint;
  engine::Ref<engine::Transform> red;
  engine::Ref<engine::Transform> blue;
  float fadeDuration = 1.2f;
  float blinkPeriod = 0.6f;
  std::string nextScene;     // loaded after showSeconds; empty: the card stays
  float showSeconds = 3.0f;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

 private:
  void Bob(engine::Transform& ball, float delay, float spinDegrees);
  engine::Task FadeInTitle();
  engine::Routine BlinkHint();
  engine::Task MoveOn();
};
