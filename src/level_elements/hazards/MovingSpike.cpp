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

void MovingSpike::MoveUp() { MoveTo(_endPos.y, timeUp, delayUp, &MovingSpike::Arrived); }

void MovingSpike::MoveDown() { MoveTo(_startPos.y, timeDown, delayDown, &MovingSpike::MoveUp); }

void MovingSpike::Arrived() {
  if (simpleAudio) simpleAudio->Play(false);
  MoveDown();
}

void MovingSpike::MoveTo(float y, float seconds, float delay, void (MovingSpike::*next)()) {
  if (!spike) return;
  engine()
      .tweens()
      .MoveY(*spike, y, seconds)
      .SetDelay(delay)
      .SetEase(engine::Ease::InExpo)
      .OnComplete(engine::WeakCall(*this, next));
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
