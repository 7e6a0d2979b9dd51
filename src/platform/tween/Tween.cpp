/*
 * Forwards changes of a tween's start and end values to the manager's player, provided the handle
 * still finds its record.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenManager.h"

namespace engine {

void Tween::FromRaw(const double* value, int dims) {
  if (record()) manager_->player_.SetFrom(slot_, value, dims);
}

void Tween::ChangeEndRaw(const double* value, int dims, float newDuration, bool snapStart) {
  if (record()) manager_->player_.ChangeEnd(slot_, value, dims, newDuration, snapStart);
}

}  // namespace engine
