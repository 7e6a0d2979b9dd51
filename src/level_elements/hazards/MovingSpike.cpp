/*
 * Runs an endless chain of vertical tweens on the spike. MoveUp ends in Arrived, which plays the
 * sound and calls MoveDown, and MoveDown ends in MoveUp. Both heights are read once in Start, so
 * markers moved later have no effect.
 */
#include "level_elements/hazards/MovingSpike.h"

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/WeakCall.h"

void MovingSpike::Start() {
  if (!spike || !start || !end) return;
  _startPos = start->position();
  _endPos = end->position();
  spike->SetPosition(_startPos);
  MoveUp();
}

void MovingSpike::OnDestroy() {
  if (spike) engine().tweens().Kill(*spike);
}

// Only y is tweened: the spike keeps the start marker's x and z even when the end marker stands to
// one side.
template <void (MovingSpike::*Next)()>
void MovingSpike::MoveTo(float y, float seconds, float delay) {
  if (!spike) return;
  engine()
      .tweens()
      .MoveY(*spike, y, seconds)
      .SetDelay(delay)
      .SetEase(engine::Ease::InExpo)
      .OnComplete(engine::WeakCall<Next>(*this));
}

void MovingSpike::MoveUp() { MoveTo<&MovingSpike::Arrived>(_endPos.y, timeUp, delayUp); }

void MovingSpike::MoveDown() { MoveTo<&MovingSpike::MoveUp>(_startPos.y, timeDown, delayDown); }

void MovingSpike::Arrived() {
  if (simpleAudio) simpleAudio->Play(false);
  MoveDown();
}

void MovingSpike::Fields(engine::data::FieldVisitor& f) {
  f("spike", spike);
  f("start", start);
  f("end", end);
  f("timeUp", timeUp);
  f("timeDown", timeDown);
  f("delayUp", delayUp);
  f("delayDown", delayDown);
  f("simpleAudio", simpleAudio);
}
