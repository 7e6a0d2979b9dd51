/*
 * Drives two jaws in mirrored strokes. Start opens them and launches Run, which waits once and
 * calls Close; from then on Close and Stamp call each other through the completion of each stroke.
 * A jaw's local x is its whole state: _delta from the middle when closed, distance + _delta when
 * open.
 */
#include "level_elements/hazards/Stamping.h"

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/WeakCall.h"
#include "platform/tasks/TaskWait.h"

namespace {

void DrawArm(const engine::Ref<engine::GameObject>& jaw, const engine::Ref<engine::LineRenderer>& arm) {
  if (!jaw || !arm) return;
  const engine::Transform& t = jaw->transform();
  arm->SetPositionCount(2);
  // The far end lies two units along the jaw's own right axis and is set only here, so the arm
  // stretches as the jaw moves away from it.
  arm->SetPosition(0, t.position() + 2.0f * engine::Vec3(t.TransformDirection({1.0f, 0.0f})));
  arm->SetPosition(1, t.position());
}

}  // namespace

void Stamping::Start() {
  OnvalueChange();
  Run();
}

engine::Task Stamping::Run() {
  co_await engine::WaitSeconds(firstDelay);
  Close();
}

void Stamping::OnvalueChange() {
  // With distance 2 and _delta 0.85 the jaws open to -2.85 and 2.85 and close to -0.85 and 0.85,
  // so each travels exactly distance.
  const float open = distance + _delta;
  if (left) left->transform().SetLocalPosition({-open, 0.0f, 0.0f});
  if (right) right->transform().SetLocalPosition({open, 0.0f, 0.0f});
  DrawArm(left, leftLine);
  DrawArm(right, rightLine);
}

void Stamping::Close() {
  Move(delay, engine::WeakCall<&Stamping::Stamp>(*this));
}

void Stamping::Stamp() {
  if (audio) audio->Play(false);
  ReserveMove(delay, engine::WeakCall<&Stamping::Close>(*this));
}

void Stamping::Move(float delay, std::function<void()> complete) { Stroke(_delta, delay, std::move(complete)); }

void Stamping::ReserveMove(float delay, std::function<void()> complete) {
  Stroke(distance + _delta, delay, std::move(complete));
}

void Stamping::Stroke(float gap, float delay, std::function<void()> complete) {
  // Guards the division below. The completion is dropped too, so the cycle ends here.
  if (speed <= 0.0f) return;
  const float seconds = distance / speed;
  // Only the left jaw carries the completion; giving it to both would start the next stroke twice.
  // Without a left jaw the cycle stops after the first stroke.
  Jaw(left, leftLine, -gap, seconds, delay, std::move(complete));
  Jaw(right, rightLine, gap, seconds, delay, {});
}

void Stamping::Jaw(const engine::Ref<engine::GameObject>& jaw, const engine::Ref<engine::LineRenderer>& arm, float x,
                   float seconds, float delay, std::function<void()> complete) {
  if (!jaw) return;
  engine()
      .tweens()
      .LocalMoveX(jaw->transform(), x, seconds)
      .SetDelay(delay)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([jaw, arm] { FollowJaw(jaw, arm); })
      .OnComplete(std::move(complete));
}

void Stamping::FollowJaw(const engine::Ref<engine::GameObject>& jaw, const engine::Ref<engine::LineRenderer>& arm) {
  if (jaw && arm) arm->SetPosition(1, jaw->transform().position());
}

void Stamping::Fields(engine::data::FieldVisitor& f) {
  f("left", left);
  f("right", right);
  f("leftLine", leftLine);
  f("rightLine", rightLine);
  f("distance", distance);
  f("speed", speed);
  f("delay", delay);
  f("firstDelay", firstDelay);
  f("audio", audio);
}
