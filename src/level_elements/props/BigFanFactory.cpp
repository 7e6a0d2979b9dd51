/*
 * Runs and stops a fan by changing its effect and rotor at once and its air only after the
 * outline's fade. Start and Open share Run, but only Open asks for the sound.
 */
#include "level_elements/props/BigFanFactory.h"

#include "level_elements/props/FanParts.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/WeakCall.h"

void BigFanFactory::Start() {
  if (close)
    Close();
  else
    Run(false);
}

void BigFanFactory::Open() { Run(true); }

void BigFanFactory::Run(bool withSound) {
  fan_parts::ShowEffect(effect, true);
  if (withSound && audio) audio->Play(false);
  // Each flip takes kFlipTime, so the rotor is back at its first scale after 0.1 seconds.
  if (spin)
    engine()
        .tweens()
        .Scale(*spin, engine::Vec3{-1.0f, 1.0f, 1.0f}, kFlipTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
  FadeAir(true);
}

void BigFanFactory::Close() {
  fan_parts::ShowEffect(effect, false);
  // The rotor stays where it is.
  if (spin) engine().tweens().Kill(*spin);
  FadeAir(false);
}

void BigFanFactory::FadeAir(bool on) {
  // The air follows the fade's completion: when closing, it keeps pushing for kLineFadeTime.
  fan_parts::FadeLine(engine().tweens(), *this, line, on ? 1.0f : 0.0f)
      .OnComplete(engine::WeakCall(*this, [on](BigFanFactory& self) { fan_parts::SetAir(self.collider, on); }));
}

void BigFanFactory::Fields(engine::data::FieldVisitor& f) {
  f("close", close);
  f("effect", effect);
  f("line", line);
  f("spin", spin);
  f("collider", collider);
  f("audio", audio);
}
