/*
 * Keeps the spin badge in step with the wait since the last spin, checking once a second until the
 * spin is ready.
 */
#include "rewards/LuckySpinButton.h"

#include "platform/app/Engine.h"
#include "platform/routines/RoutineWait.h"
#include "player/UserDataController.h"
#include "rewards/SpinCountDown.h"

void LuckySpinButton::CheckTime() {
  if (gameObject().activeInHierarchy()) engine().routines().RunIfNotRunning(*this, kCountDownTag, CountDown());
}

engine::Routine LuckySpinButton::CountDown() {
  // Read once per run; a later spin is picked up by the next CheckTime after this run ends.
  const engine::DateTime last = UserDataController::GetLastSpinTime();
  while (true) {
    const bool ready = SpinCountDown::Remaining(last, UserDataController::Now()) <= 0;
    if (noticeObj) noticeObj->SetActive(ready);
    if (ready) co_return;
    co_await engine::RoutineWait::Seconds(1.0f);
  }
}
