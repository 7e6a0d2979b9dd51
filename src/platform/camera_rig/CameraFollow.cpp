#include "platform/camera_rig/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

// The fraction of the gap one step closes.
float Closing(float smoothness, float dt) {
  if (dt <= 0.0f) return 0.0f;
  return smoothness <= 0.0f ? 1.0f : 1.0f - std::exp(-dt / smoothness);
}

}  // namespace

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

Vec2 CameraFollow::CurrentTargetPosition() const {
  Vec2 sum, weight;
  for (const CameraTarget& t : targets) {
    const Transform* tr = t.transform.get();
    if (!tr) continue;
    const Vec2 p = tr->position().xy() + t.offset;
    const Vec2 w{std::max(t.horizontalInfluence, 0.0f), std::max(t.verticalInfluence, 0.0f)};
    sum += Vec2{p.x * w.x, p.y * w.y};
    weight += w;
  }
  const Vec2 own = transform().position().xy();
  return {weight.x > 0.0f ? sum.x / weight.x : own.x, weight.y > 0.0f ? sum.y / weight.y : own.y};
}

float CameraFollow::viewHalfHeight() const {
  const Camera* camera = ViewCamera();
  return camera ? std::max(camera->orthographicSize, 0.0f) : 0.0f;
}

// Read a dozen times a step: kept, and looked up again only once it is gone.
const Camera* CameraFollow::ViewCamera() const {
  const Camera* camera = camera_.get();
  if (camera && !camera->IsDestroying()) return camera;
  camera = GetComponent<Camera>();
  camera_ = Ref<const Camera>(camera);
  return camera;
}

float CameraFollow::viewAspect() const { return aspect > 0.0f ? aspect : Input(engine()).screenAspect(); }

float CameraFollow::CoveredHeight() const { return std::clamp(bottomCover, 0.0f, 1.0f) * 2.0f * viewHalfHeight(); }

Vec2 CameraFollow::ClampToBoundaries(Vec2 center) const {
  const float halfHeight = viewHalfHeight();
  NumericBoundaries limits = boundaries;
  limits.bottomBoundary -= CoveredHeight();
  return limits.Clamp(center, halfHeight * viewAspect(), halfHeight);
}

const Transform* CameraFollow::FramedTarget() const {
  if (!framing.enabled) return nullptr;
  for (const CameraTarget& t : targets)
    if (const Transform* tr = t.transform.get()) return tr;
  return nullptr;
}

Vec2 CameraFollow::KeepTargetInView(Vec2 c) const {
  const Transform* target = FramedTarget();
  if (!target) return c;
  const Vec2 t = target->position().xy();
  const float halfHeight = viewHalfHeight();
  const float halfWidth = halfHeight * viewAspect();
  const float m = framing.keepInViewMargin;
  if (halfWidth > m) c.x = std::clamp(c.x, t.x - halfWidth + m, t.x + halfWidth - m);
  const float below = m + (framed_.get() == target ? framingState_.FallLead(framing, t) : 0.0f);
  const float low = t.y - halfHeight + m;
  const float high = t.y + halfHeight - CoveredHeight() - below;
  if (low <= high) c.y = std::clamp(c.y, low, high);
  return c;
}

void CameraFollow::ObserveTarget(float dt) {
  const Transform* target = FramedTarget();
  if (!target) return;
  if (framed_.get() != target) {
    framed_ = Ref<const Transform>(target);
    framingState_.Reset(target->position().xy());
    return;
  }
  framingState_.Observe(framing, target->position().xy(), dt);
}

Vec2 CameraFollow::Destination() const {
  // Without targets the camera holds still: its own position carries no offset.
  if (std::none_of(targets.begin(), targets.end(), [](const CameraTarget& t) { return static_cast<bool>(t.transform); }))
    return ClampToBoundaries(transform().position().xy());
  Vec2 to = CurrentTargetPosition() + offset();
  if (const Transform* target = FramedTarget(); target && framingState_.known() && framed_.get() == target) {
    const Vec2 at = target->position().xy();
    to += framingState_.Focus(framing, at) - at;
  }
  return ClampToBoundaries(KeepTargetInView(to));
}

void CameraFollow::MoveTo(Vec2 center) {
  const Vec2 c = ClampToBoundaries(KeepTargetInView(center));
  transform().SetPosition({c.x, c.y, transform().position().z});
}

void CameraFollow::CenterOnTargets() {
  if (const Transform* target = FramedTarget()) {
    framed_ = Ref<const Transform>(target);
    framingState_.Reset(target->position().xy());
  }
  MoveTo(Destination());
}

void CameraFollow::Step(float dt) {
  ObserveTarget(dt);
  const Vec2 from = transform().position().xy();
  const Vec2 to = Destination();
  MoveTo({from.x + (to.x - from.x) * Closing(horizontalSmoothness, dt),
          from.y + (to.y - from.y) * Closing(verticalSmoothness, dt)});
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

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::CameraUpdateMode>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {
      {0, "Manual"}, {1, "LateUpdate"}, {2, "PhysicsStep"}};
  return kNames;
}
