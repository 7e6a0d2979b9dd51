#pragma once
#include "platform/tween/TweenRecord.h"

namespace engine {

// Reads and writes the value a record drives. Both return false when the
// target is gone (the caller then drops the tween silently).
bool ReadTweenValue(TweenRecord& r, double* out);
bool WriteTweenValue(TweenRecord& r, const double* in);
bool IsRotation(TweenProperty p);

}  // namespace engine
