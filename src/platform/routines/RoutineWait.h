#pragma once
#include "platform/tasks/Coroutine.h"

namespace engine {

// What a routine waits for before its next step: `co_await RoutineWait::Seconds(1)`.
// Every wait lasts at least until the next frame, and none counts down while the
// routine is paused.
class RoutineWait {
 public:
  enum class Kind { NextFrame, GameTime, UnscaledTime };

  // Scaled game time: stands still while the time scale is 0.
  static RoutineWait Seconds(double seconds) { return RoutineWait(Kind::GameTime, seconds); }
  static RoutineWait UnscaledSeconds(double seconds) { return RoutineWait(Kind::UnscaledTime, seconds); }
  static RoutineWait NextFrame() { return RoutineWait(Kind::NextFrame, 0.0); }

  Kind kind() const { return kind_; }
  double seconds() const { return seconds_; }

  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(CoroutineHandle<Promise> routine) const noexcept {
    routine.promise().SetWait(*this);
  }
  void await_resume() const noexcept {}

 private:
  RoutineWait(Kind kind, double seconds) : kind_(kind), seconds_(seconds) {}

  Kind kind_;
  double seconds_;
};

}  // namespace engine
