#pragma once
#include "core/SceneSingleton.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routines/Routine.h"

// The menu's lucky-spin button: its badge shows while the free spin is ready.
class LuckySpinButton final : public SceneSingleton<LuckySpinButton> {
  TR_COMPONENT(LuckySpinButton)

 public:
  static constexpr const char* kCountDownTag = "spin-badge";

  engine::Ref<engine::GameObject> noticeObj;

  // Starts the badge's count-down unless it runs already.
  void CheckTime();

  void Fields(engine::data::FieldVisitor& f) override { f("noticeObj", noticeObj); }

 protected:
  void Start() override { CheckTime(); }

 private:
  engine::Routine CountDown();
};
