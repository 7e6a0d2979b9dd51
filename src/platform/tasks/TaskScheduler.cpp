#include "platform/tasks/TaskScheduler.h"

namespace engine {
void TaskScheduler::Update(const Time&) {}
}  // namespace engine
