/*
 * Moves the camera's transform toward the weighted mean of its targets, one step at a time. Each
 * step takes one Sight snapshot, feeds the framed target's position to the framing state, and only
 * then works out a destination, because the destination reads that state. The camera then closes
 * part of the gap on each axis. Both the destination and the eased position pass through the
 * keep-in-view limit first and the boundaries second, so the boundaries win when the two disagree.
 */
#include "platform/camera_rig/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"

namespace engine {

void CameraTarget::Fields(data::FieldVisitor& f) {
  f("transform", transform);
  f("horizontalInfluence", horizontalInfluence);
  f("verticalInfluence", verticalInfluence);
  f("offset", offset);
}

void CameraFollow::Fields(data::FieldVisitor& f) {
  f("targets", targets);
  f("updateMode", updateMode);
  f("horizontalSmoothness", horizontalSmoothness);
  f("verticalSmoothness", verticalSmoothness);
  f("horizontalOffset", horizontalOffset);
  f("verticalOffset", verticalOffset);
  f("boundaries", boundaries);
  f("aspect", aspect);
  f("centerOnStart", centerOnStart);
  f("framing", framing);
  f("bottomCover", bottomCover);
}

// Duplicates are not filtered: a transform added twice counts twice in the mean, and RemoveTarget
// takes out one entry per call.
void CameraFollow::AddTarget(Ref<Transform> target, float horizontalInfluence, float verticalInfluence, Vec2 offset) {
  targets.push_back({target, horizontalInfluence, verticalInfluence, offset});
}

bool CameraFollow::RemoveTarget(const Transform& target) {
  auto it = std::find_if(targets.begin(), targets.end(), [&](const CameraTarget& t) { return t.transform == &target; });
  if (it == targets.end()) return false;
  targets.erase(it);
  return true;
}

bool CameraFollow::SetTargetTransform(size_t index, Ref<Transform> target) {
  if (index >= targets.size()) return false;
  targets[index].transform = target;
  return true;
}

Vec2 CameraFollow::CurrentTargetPosition() const { return TargetPositionFrom(transform().position().xy()); }

// Each axis is averaged on its own: targets at x 0 and 10 with influences 1 and 3 give 30 / 4 =
// 7.5. Negative influences count as 0, so weights cannot cancel out, and an axis with no weight
// falls back to own instead of dividing by zero.
Vec2 CameraFollow::TargetPositionFrom(Vec2 own) const {
  Vec2 sum, weight;
  for (const CameraTarget& t : targets) {
    const Transform* tr = t.transform.get();
    if (!tr) continue;
    const Vec2 p = tr->position().xy() + t.offset;
    const Vec2 w{std::max(t.horizontalInfluence, 0.0f), std::max(t.verticalInfluence, 0.0f)};
    sum += Vec2{p.x * w.x, p.y * w.y};
    weight += w;
  }
  return {weight.x > 0.0f ? sum.x / weight.x : own.x, weight.y > 0.0f ? sum.y / weight.y : own.y};
}

// Without a Camera the view shrinks to a point, so the boundaries then limit the centre itself.
float CameraFollow::viewHalfHeight() const {
  const Camera* camera = ViewCamera();
  return camera ? std::max(camera->orthographicSize, 0.0f) : 0.0f;
}

// Kept, and looked up again only once it is gone.
const Camera* CameraFollow::ViewCamera() const {
  const Camera* camera = camera_.get();
  if (camera && !camera->IsDestroying()) return camera;
  camera = GetComponent<Camera>();
  camera_ = Ref<const Camera>(camera);
  return camera;
}

float CameraFollow::viewAspect() const { return aspect > 0.0f ? aspect : Input(engine()).screenAspect(); }

CameraFollow::Sight CameraFollow::Look() const {
  Sight s;
  s.own = transform().position();
  s.halfHeight = viewHalfHeight();
  s.halfWidth = s.halfHeight * viewAspect();
  // A fraction of the full height, hence the factor 2: bottomCover 0.25 with a half height of 5
  // hides 2.5 units.
  s.covered = std::clamp(bottomCover, 0.0f, 1.0f) * 2.0f * s.halfHeight;
  s.framed = FramedTarget();
  if (s.framed) s.framedAt = s.framed->position().xy();
  return s;
}

Vec2 CameraFollow::ClampToBoundaries(Vec2 center) const { return ClampIn(Look(), center); }

Vec2 CameraFollow::ClampIn(const Sight& sight, Vec2 center) const {
  NumericBoundaries limits = boundaries;
  // Works on a copy, lowered by the hidden band. With the limit at 0, a half height of 5 and 2.5
  // covered, the centre may go down to 2.5, which puts the top of the band exactly on the limit.
  limits.bottomBoundary -= sight.covered;
  return limits.Clamp(center, sight.halfWidth, sight.halfHeight);
}

// The order of targets decides here, not their influence: the first live entry is framed even if
// it weighs 0.
const Transform* CameraFollow::FramedTarget() const {
  if (!framing.enabled) return nullptr;
  for (const CameraTarget& t : targets)
    if (const Transform* tr = t.transform.get()) return tr;
  return nullptr;
}

Vec2 CameraFollow::KeepTargetInView(Vec2 center) const { return KeepInView(Look(), center); }

Vec2 CameraFollow::KeepInView(const Sight& sight, Vec2 c) const {
  if (!sight.framed) return c;
  const Vec2 t = sight.framedAt;
  const float m = framing.keepInViewMargin;
  // std::clamp needs its low end not above its high end, which holds only while the half width is
  // at least the margin; a narrower view leaves x alone.
  if (sight.halfWidth > m) c.x = std::clamp(c.x, t.x - sight.halfWidth + m, t.x + sight.halfWidth - m);
  // The fall lead comes from the remembered velocity and ground line, so it counts only if they
  // belong to this same target.
  const float below = m + (framed_.get() == sight.framed ? framingState_.FallLead(framing, t) : 0.0f);
  const float low = t.y - sight.halfHeight + m;
  // With a half height of 5, 2.5 covered and 1 below, the centre may sit at most 1.5 above the
  // target. If the cover and lead leave no room, low exceeds high and y stays as it was.
  const float high = t.y + sight.halfHeight - sight.covered - below;
  if (low <= high) c.y = std::clamp(c.y, low, high);
  return c;
}

void CameraFollow::ObserveTarget(const Sight& sight, float dt) {
  if (!sight.framed) return;
  // A new target restarts the memory. Otherwise the distance between the old and new targets would
  // be read as one step of very high speed.
  if (framed_.get() != sight.framed) {
    framed_ = Ref<const Transform>(sight.framed);
    framingState_.Reset(sight.framedAt);
    return;
  }
  framingState_.Observe(framing, sight.framedAt, dt);
}

Vec2 CameraFollow::Destination() const { return DestinationIn(Look()); }

Vec2 CameraFollow::DestinationIn(const Sight& sight) const {
  // Without targets the camera holds still: its own position carries no offset.
  if (std::none_of(targets.begin(), targets.end(), [](const CameraTarget& t) { return static_cast<bool>(t.transform); }))
    return ClampIn(sight, sight.own.xy());
  Vec2 to = TargetPositionFrom(sight.own.xy()) + offset();
  // The framing is added as a shift, so the other targets keep their share. A target 2 above its
  // ground line, within the window, shifts the goal down by 2.
  if (sight.framed && framingState_.known() && framed_.get() == sight.framed)
    to += framingState_.Focus(framing, sight.framedAt) - sight.framedAt;
  return ClampIn(sight, KeepInView(sight, to));
}

// The limits are applied again because a point eased part of the way can still leave the target
// out of view or cross a boundary.
void CameraFollow::MoveTo(const Sight& sight, Vec2 center) {
  const Vec2 c = ClampIn(sight, KeepInView(sight, center));
  transform().SetPosition({c.x, c.y, sight.own.z});
}

void CameraFollow::CenterOnTargets() {
  const Sight sight = Look();
  // Resetting first puts the ground line at the target's height and clears the look-ahead, so the
  // jump does not use stale motion.
  if (sight.framed) {
    framed_ = Ref<const Transform>(sight.framed);
    framingState_.Reset(sight.framedAt);
  }
  MoveTo(sight, DestinationIn(sight));
}

void CameraFollow::Step(float dt) {
  const Sight sight = Look();
  ObserveTarget(sight, dt);
  const Vec2 from = sight.own.xy();
  const Vec2 to = DestinationIn(sight);
  // A smoothness of 0.15 and a dt of 0.02 close about 12.5% of the remaining gap.
  MoveTo(sight, {from.x + (to.x - from.x) * horizontalClosing_(horizontalSmoothness, dt),
                 from.y + (to.y - from.y) * verticalClosing_(verticalSmoothness, dt)});
}

void CameraFollow::Start() {
  if (centerOnStart) CenterOnTargets();
}

void CameraFollow::FixedUpdate() {
  if (updateMode == CameraUpdateMode::PhysicsStep) Step(engine().time().fixedDeltaTime());
}

void CameraFollow::LateUpdate() {
  if (updateMode == CameraUpdateMode::LateUpdate) Step(engine().time().deltaTime());
}

}  // namespace engine

// The numbers must match the enumerators' values. The array is static, so the returned span stays
// valid.
std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::CameraUpdateMode>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {
      {0, "Manual"}, {1, "LateUpdate"}, {2, "PhysicsStep"}};
  return kNames;
}
