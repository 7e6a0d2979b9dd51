#include "platform/routines/RoutineScheduler.h"

namespace engine {
void RoutineScheduler::Update(const Time&) {}
}  // namespace engine
