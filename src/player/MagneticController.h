#pragma once
#include <cstdint>
#include <string>

#include "core/SceneSingleton.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Text.h"
#include "player/UserDataController.h"

// The level's magnet indicator. It spends the saved magnet time one second of
// game time at a time, so the time left carries over between levels.
class MagneticController final : public SceneSingleton<MagneticController> {
  TR_COMPONENT(MagneticController)

 public:
  static constexpr double TICK_SECONDS = 1.0;
  static constexpr const char* COUNT_DOWN_TAG = "MagnetCountDown";

  // Shown while the magnet runs; the count-down is bound to it.
  engine::Ref<engine::GameObject> magnetObj;
  engine::Ref<engine::ui::Text> durationText;

  // At level start: resumes a magnet left over from an earlier level.
  void Init();
  // After a pickup added time. A count-down already running keeps going.
  void ActiveMagnetic();
  // The saved magnet time is not used up yet.
  bool IsActiveMagnetic() const { return UserDataController::GetMagneticDuration() > 0; }

  // "mm:ss" of a time span: the hours are dropped.
  static std::string FormatDuration(int64_t seconds);

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  engine::Routine CountDown();
  void ShowDuration(int64_t seconds);
  void EndMagnet();
};
