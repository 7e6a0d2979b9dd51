/*
 * Carries a tween's value between its target and a plain array of doubles. Custom records go
 * through the get and set functions in their extras, the others through the Transform accessor
 * that fits their property. Both directions look at the target first and report false without
 * touching anything when it is gone. Vector properties use three elements, single axes and angles
 * just the first.
 */
#include "platform/tween/TweenAccess.h"

#include "platform/object/Transform.h"

namespace engine {
namespace {

Vec3 ToVec3(const double* in) {
  return {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
}
void FromVec3(Vec3 v, double* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
// The cast is unchecked, so call this only for records whose target is a Transform; Custom
// records, which may hold another kind of Object, are handled before it.
Transform* TransformOf(const TweenRecord& r) { return static_cast<Transform*>(r.target.get()); }

}  // namespace

bool IsRotation(TweenProperty p) { return p == TweenProperty::Rotation || p == TweenProperty::LocalRotation; }

bool ReadTweenValue(TweenRecord& r, double* out) {
  if (r.property == TweenProperty::Custom) {
    // The functions cannot tell whether the object they work on still exists, so the target
    // reference must be tested before they are called.
    if (!r.target || !r.extras || !r.extras->get) return false;
    r.extras->get(out);
    return true;
  }
  Transform* t = TransformOf(r);
  if (!t) return false;
  switch (r.property) {
    case TweenProperty::Position: FromVec3(t->position(), out); break;
    case TweenProperty::PositionX: out[0] = t->position().x; break;
    case TweenProperty::PositionY: out[0] = t->position().y; break;
    case TweenProperty::LocalPosition: FromVec3(t->localPosition(), out); break;
    case TweenProperty::LocalPositionX: out[0] = t->localPosition().x; break;
    case TweenProperty::LocalPositionY: out[0] = t->localPosition().y; break;
    case TweenProperty::Rotation: out[0] = t->rotation(); break;
    case TweenProperty::LocalRotation: out[0] = t->localRotation(); break;
    case TweenProperty::LocalScale: FromVec3(t->localScale(), out); break;
    default: return false;
  }
  return true;
}

bool WriteTweenValue(TweenRecord& r, const double* in) {
  if (r.property == TweenProperty::Custom) {
    if (!r.target || !r.extras || !r.extras->set) return false;
    r.extras->set(in);
    return true;
  }
  Transform* t = TransformOf(r);
  if (!t) return false;
  // Interpolated values stay in double up to this point and are narrowed to float only for the
  // Transform. The vector cases ignore v.
  const float v = static_cast<float>(in[0]);
  switch (r.property) {
    case TweenProperty::Position: t->SetPosition(ToVec3(in)); break;
    // Re-reading the position on each write keeps the other axes current, so an X tween and a Y
    // tween can share a target: (1, 2, 0) with v = 5 becomes (5, 2, 0).
    case TweenProperty::PositionX: { Vec3 p = t->position(); p.x = v; t->SetPosition(p); break; }
    case TweenProperty::PositionY: { Vec3 p = t->position(); p.y = v; t->SetPosition(p); break; }
    case TweenProperty::LocalPosition: t->SetLocalPosition(ToVec3(in)); break;
    case TweenProperty::LocalPositionX: { Vec3 p = t->localPosition(); p.x = v; t->SetLocalPosition(p); break; }
    case TweenProperty::LocalPositionY: { Vec3 p = t->localPosition(); p.y = v; t->SetLocalPosition(p); break; }
    case TweenProperty::Rotation: t->SetRotation(v); break;
    case TweenProperty::LocalRotation: t->SetLocalRotation(v); break;
    case TweenProperty::LocalScale: t->SetLocalScale(ToVec3(in)); break;
    default: return false;
  }
  return true;
}

}  // namespace engine
