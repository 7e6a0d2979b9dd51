#pragma once

namespace engine {

class Time;

// The frame-stepped routine scheduler. (Being filled in: see routines/.)
class RoutineScheduler {
 public:
  void Update(const Time& time);
};

}  // namespace engine
