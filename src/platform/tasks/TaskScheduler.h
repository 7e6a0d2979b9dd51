#pragma once

namespace engine {

class Time;

// Resumes the coroutine tasks whose waits are over. (Being filled in: see tasks/.)
class TaskScheduler {
 public:
  void Update(const Time& time);
};

}  // namespace engine
