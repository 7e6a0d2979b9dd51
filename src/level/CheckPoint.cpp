/*
 * Runs a revive's start and finish callbacks around an optional effect; with no effect set, the
 * wait's condition holds from the outset.
 */
#include "level/CheckPoint.h"

#include "platform/data/FieldVisitor.h"
#include "platform/tasks/TaskWait.h"

engine::Task CheckPoint::StartSpawnEffect(std::function<void()> start, std::function<void()> finish) {
  if (start) start();
  if (spawnEffect) spawnEffect->SetActive(true);
  co_await engine::WaitUntil([this] { return !EffectPlaying(); });
  if (finish) finish();
}

void CheckPoint::Fields(engine::data::FieldVisitor& f) { f("spawnEffect", spawnEffect); }
