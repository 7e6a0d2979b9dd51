/*
 * Samples timelines at a given time and blends the results into the pose a skeleton already has.
 * Apply goes through bones, colours and attachments; Sample picks the current key through KeyAt
 * and eases towards the next one.
 */
#include "platform/skeleton/Animation.h"

#include "platform/skeleton/Skeleton.h"

namespace engine {
namespace {

Vec2 Mix(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Index of the last key at or before time; 0 before the first key.
template <class V>
size_t KeyAt(const std::vector<Keyframe<V>>& keys, float time) {
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
  return i;
}

template <class V>
V Sample(const std::vector<Keyframe<V>>& keys, float time) {
  // keys must not be empty, since an element is read in any case; Apply skips empty timelines for
  // this reason.
  const size_t i = KeyAt(keys, time);
  const Keyframe<V>& key = keys[i];
  if (i + 1 == keys.size() || time <= key.time || key.curve.stepped) return key.value;
  const Keyframe<V>& next = keys[i + 1];
  // The divisor is above zero, as time lies strictly between the two keys here. Keys at 0 and 0.5
  // with time 0.125 give t = 0.25.
  const float t = (time - key.time) / (next.time - key.time);
  return Mix(key.value, next.value, EaseValue(key.curve.ease, t));
}

void ApplyBone(const BoneTimeline& timeline, const BoneData& setup, BonePose& pose, float time, float alpha) {
  const Vec2 v = Sample(timeline.keys, time);
  switch (timeline.property) {
    // Degrees blend as plain numbers, without taking the shorter way round: pose 10, setup 30, key
    // 20 and alpha 0.5 give 10 + (50 - 10) * 0.5 = 30.
    case BoneProperty::Rotate: pose.rotation += (setup.rotation + v.x - pose.rotation) * alpha; break;
    case BoneProperty::Translate: pose.position = Mix(pose.position, setup.position + v, alpha); break;
    case BoneProperty::Scale: pose.scale = Mix(pose.scale, {setup.scale.x * v.x, setup.scale.y * v.y}, alpha); break;
  }
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
  if (alpha <= 0.0f) return;
  const SkeletonData& data = skeleton.data();
  for (const BoneTimeline& t : bones)
    if (!t.keys.empty()) ApplyBone(t, data.bones[t.bone], skeleton.bones()[t.bone], time, alpha);
  for (const ColorTimeline& t : colors) {
    if (t.keys.empty()) continue;
    Color& c = skeleton.slots()[t.slot].color;
    c = Mix(c, Sample(t.keys, time), alpha);
  }
  if (alpha < 0.5f) return;
  for (const AttachmentTimeline& t : attachments)
    if (!t.keys.empty()) skeleton.SetAttachment(t.slot, t.keys[KeyAt(t.keys, time)].value);
}

}  // namespace engine
