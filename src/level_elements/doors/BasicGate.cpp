/*
 * Slides one leaf between two local heights with tweens. KeyedGate decides when to open or close;
 * the overrides here start the move, then report to the level without waiting for it to end.
 */
#include "level_elements/doors/BasicGate.h"

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"

void BasicGate::Fields(engine::data::FieldVisitor& f) {
  KeyedGate::Fields(f);
  f("gate", gate);
  f("openY", openY);
  f("closeY", closeY);
}

void BasicGate::Start() {
  // Overrides the leaf's placed position, x and z included: the default closeY puts it at local
  // (0, -4, 0).
  if (gate) gate->SetLocalPosition({0.0f, closeY, 0.0f});
}

void BasicGate::OpenGate(std::function<void()> onStart, std::function<void()> onComplete) {
  MoveLeaf(openY, engine::Ease::Linear, std::move(onStart), std::move(onComplete));
  ReportOpen();
}

void BasicGate::CloseGate(std::function<void()> onStart, std::function<void()> onComplete) {
  MoveLeaf(closeY, engine::Ease::OutBounce, std::move(onStart), std::move(onComplete));
  ReportClose();
}

// A new move starts from wherever the leaf is; an earlier one is left to run.
void BasicGate::MoveLeaf(float y, engine::Ease ease, std::function<void()> onStart,
                         std::function<void()> onComplete) {
  // With no leaf neither callback runs, yet the callers still report to the level.
  if (!gate) return;
  engine()
      .tweens()
      .LocalMoveY(*gate, y, MOVE_DURATION)
      .SetEase(ease)
      .OnStart(std::move(onStart))
      .OnComplete(std::move(onComplete));
}
