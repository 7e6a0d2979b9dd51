/*
 * Animates a title card with effects that run side by side: endless ball tweens, a delayed title
 * fade and a blinking hint. A separate timer loads the next scene when one is named. A missing
 * ball, title or hint drops its own effect and leaves the others running.
 */
#include "ui/scenes/TitleCard.h"

#include "platform/app/Engine.h"
#include "platform/routines/RoutineWait.h"
#include "platform/tasks/TaskWait.h"

using engine::Ease;
using engine::LoopType;

void TitleCard::Fields(engine::data::FieldVisitor& f) {
  f("title", title);
  f("hint", hint);
  f("red", red);
  f("blue", blue);
  f("fadeDuration", fadeDuration);
  f("blinkPeriod", blinkPeriod);
  f("nextScene", nextScene);
  f("showSeconds", showSeconds);
}

void TitleCard::Start() {
  if (red) Bob(*red, 0.0f, 360.0f);
  if (blue) Bob(*blue, 0.35f, -360.0f);
  FadeInTitle();
  if (hint) engine().routines().Run(*this, BlinkHint(), "blink");
  if (!nextScene.empty()) MoveOn();
}

engine::Task TitleCard::MoveOn() {
  co_await engine::WaitSeconds(showSeconds);
  engine().scenes().LoadScene(nextScene);
}

void TitleCard::Bob(engine::Transform& ball, float delay, float spinDegrees) {
  auto& tweens = engine().tweens();
  const float y = ball.localPosition().y;
  tweens.LocalMoveY(ball, y + 0.4f, 0.8f).SetEase(Ease::InOutSine).SetDelay(delay).SetLoops(-1, LoopType::Yoyo);
  // Each incremental loop adds to the one before, so the ball keeps rolling without snapping back:
  // one full turn every 2 seconds, with the sign giving the direction.
  tweens.LocalRotate(ball, spinDegrees, 2.0f, engine::RotateMode::LocalAxisAdd)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
}

engine::Task TitleCard::FadeInTitle() {
  if (!title) co_return;
  engine::TextLabel& label = *title;
  // Read before the alpha is zeroed, so the fade ends at the label's own alpha, not at a fixed 1.
  const engine::Color full = label.color;
  label.color = full.WithAlpha(0.0f);
  co_await engine::WaitSeconds(0.3);
  engine().tweens().Fade(
      label, [&label] { return label.color.a; }, [&label](float a) { label.color.a = a; }, full.a, fadeDuration);
}

engine::Routine TitleCard::BlinkHint() {
  while (true) {
    co_await engine::RoutineWait::Seconds(blinkPeriod);
    if (hint) hint->SetEnabled(!hint->enabled());
  }
}
