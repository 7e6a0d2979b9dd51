/*
 * Keeps automatic heap collection off except for a short window inside Collect, which a repeating
 * call opens without initial delay and then every DURATION seconds.
 */
#include "core/AutoGarbageCollect.h"

#include "platform/app/Engine.h"
#include "platform/system/Memory.h"

void AutoGarbageCollect::Start() {
  engine::Memory::SetAutomaticCollection(false);
  engine().invoker().InvokeRepeating(*this, "Collect", 0.0f, DURATION, [this] { Collect(); });
}

void AutoGarbageCollect::Collect() {
  engine::Memory::SetAutomaticCollection(true);
  engine::Memory::ReleaseFreeMemory();
  engine::Memory::SetAutomaticCollection(false);
}
