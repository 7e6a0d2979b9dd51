/*
 * Slides two leaves to mirrored positions while KeyedGate decides when. There is no Start here, so
 * the leaves stay where the level file put them until the first move.
 */
#include "level_elements/doors/GateFactory.h"

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"

void GateFactory::Fields(engine::data::FieldVisitor& f) {
  KeyedGate::Fields(f);
  f("gateLeft", gateLeft);
  f("gateRight", gateRight);
  f("openX", openX);
  f("closeX", closeX);
}

void GateFactory::OpenGate(std::function<void()> onStart, std::function<void()> onComplete) {
  MoveLeaves(openX, std::move(onStart), std::move(onComplete));
  ReportOpen();
}

void GateFactory::CloseGate(std::function<void()> onStart, std::function<void()> onComplete) {
  MoveLeaves(closeX, std::move(onStart), std::move(onComplete));
  ReportClose();
}

// Both leaves run the same second; the left one carries the callbacks.
void GateFactory::MoveLeaves(float x, std::function<void()> onStart, std::function<void()> onComplete) {
  engine::TweenManager& tweens = engine().tweens();
  // The left leaf goes to -x and the right to x: an openX of 3 sends them to -3 and 3. Without a
  // left leaf the right one still moves, but the callbacks do not run.
  if (gateLeft)
    tweens.LocalMoveX(*gateLeft, -x, MOVE_DURATION)
        .SetEase(engine::Ease::Linear)
        .OnStart(std::move(onStart))
        .OnComplete(std::move(onComplete));
  if (gateRight) tweens.LocalMoveX(*gateRight, x, MOVE_DURATION).SetEase(engine::Ease::Linear);
}
