/*
 * Opens and closes a shuttered fan through one tween sequence: shutter, outline fade, then air
 * collider. Start sets the closed pose directly, without tweens or sound, while Open and Close
 * share Turn.
 */
#include "level_elements/props/BigFan.h"

#include "level_elements/props/FanParts.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"

void BigFan::Start() {
  // A fan not marked closed keeps its parts as the level placed them.
  if (!close) return;
  fan_parts::SetAir(collider, false);
  fan_parts::ShowEffect(effect, false);
  fan_parts::SetLineAlpha(line, 0.0f);
  if (cover) {
    const engine::Vec3 p = cover->localPosition();
    cover->SetLocalPosition({p.x, closeY, p.z});
  }
}

void BigFan::Open() { Turn(true); }

void BigFan::Close() { Turn(false); }

void BigFan::Turn(bool open) {
  engine::TweenManager& tweens = engine().tweens();
  const engine::Ref<BigFan> self(this);
  const auto shutterDone = [self, open] {
    if (!self) return;
    fan_parts::ShowEffect(self->effect, open);
    if (self->audio) self->audio->Play(false);
  };
  engine::Sequence sequence = tweens.CreateSequence();
  // Without a cover an equal interval holds the timing: either way effect and sound change at 0.5
  // s and the air at 1.5 s, after the one-second fade.
  if (cover)
    sequence.Append(tweens.LocalMoveY(*cover, open ? openY : closeY, kShutterTime).OnComplete(shutterDone));
  else
    sequence.AppendInterval(kShutterTime).AppendCallback(shutterDone);
  sequence.Append(fan_parts::FadeLine(tweens, *this, line, open ? 1.0f : 0.0f));
  sequence.OnComplete([self, open] {
    if (self) fan_parts::SetAir(self->collider, open);
  });
}

void BigFan::Fields(engine::data::FieldVisitor& f) {
  f("close", close);
  f("effect", effect);
  f("line", line);
  f("cover", cover);
  f("collider", collider);
  f("openY", openY);
  f("closeY", closeY);
  f("audio", audio);
}
