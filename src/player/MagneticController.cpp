/*
 * Counts down the saved magnet time and keeps the indicator and the game's magnet callback in step
 * with it. Init and ActiveMagnetic start the CountDown routine when time is left; CountDown shows
 * the time, waits and spends a second in turn, then leaves through EndMagnet. The remaining time
 * lives in UserDataController, not here.
 */
#include "player/MagneticController.h"

#include "level/GamePlayController.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/routines/RoutineWait.h"
#include "platform/ui/TextFormat.h"

namespace {

void MagnetCallback(bool active) {
  if (GamePlayController* game = GamePlayController::Instance()) game->MagnetCallback(active);
}

}  // namespace

void MagneticController::Init() {
  if (UserDataController::GetMagneticDuration() > 0) ActiveMagnetic();
}

void MagneticController::ActiveMagnetic() {
  // Without its indicator nothing would spend the time: a scene set-up fault.
  if (!IsActiveMagnetic() || !magnetObj) return;
  magnetObj->SetActive(true);
  engine().routines().RunIfNotRunning(*magnetObj, COUNT_DOWN_TAG, CountDown());
  MagnetCallback(true);
}

engine::Routine MagneticController::CountDown() {
  for (;;) {
    // The total is read again each turn, so seconds added during the wait are counted. From 2
    // saved seconds the text shows 00:02, then 00:01; at 0 the loop ends without showing 00:00.
    ShowDuration(UserDataController::GetMagneticDuration());
    co_await engine::RoutineWait::Seconds(TICK_SECONDS);
    UserDataController::UpdateMagnetDuration(-1);
    if (UserDataController::GetMagneticDuration() <= 0) break;
  }
  EndMagnet();
}

void MagneticController::EndMagnet() {
  if (magnetObj) magnetObj->SetActive(false);
  MagnetCallback(false);
}

std::string MagneticController::FormatDuration(int64_t seconds) {
  // 3725 seconds are 62 minutes and 5 seconds; 62 % 60 = 2 gives "02:05".
  return engine::ui::TextFormat::Of("{0:D2}:{1:D2}", (seconds / 60) % 60, seconds % 60);
}

void MagneticController::ShowDuration(int64_t seconds) {
  if (!durationText) return;
  std::string shown = FormatDuration(seconds);  // short: within the string's own room
  if (shown != durationText->text) durationText->SetText(std::move(shown));
}

void MagneticController::Fields(engine::data::FieldVisitor& f) {
  f("magnetObj", magnetObj);
  f("durationText", durationText);
}
