#include "platform/physics/detail/WorldQueries.h"

#include <vector>

#include "platform/physics/detail/Box2DMath.h"

namespace engine::detail {
namespace {

// A cast that starts this close to a collider touches it (a body resting on
// ground keeps about this gap).
constexpr float kTouching = b2_linearSlop;
// How close a sweep gets before it counts as a hit.
constexpr float kSweepTolerance = 0.25f * b2_linearSlop;
constexpr int kMaxSweepIterations = 32;

// Collects the accepted fixtures whose boxes overlap an area.
class Candidates final : public b2QueryCallback {
 public:
  // found: a scratch list the caller reuses, so a cast every frame allocates nothing.
  Candidates(const QueryFilter& filter, std::vector<b2Fixture*>& found) : found(found), filter_(filter) {
    found.clear();
  }
  bool ReportFixture(b2Fixture* fixture) override {
    if (filter_.Accepts(*fixture)) found.push_back(fixture);
    return true;
  }
  std::vector<b2Fixture*>& found;

 private:
  const QueryFilter& filter_;
};

class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(const QueryFilter& filter, b2Vec2 point) : filter_(filter), point_(point) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (!filter_.Accepts(*fixture) || !fixture->TestPoint(point_)) return true;
    found = fixture;
    return false;
  }
  b2Fixture* found = nullptr;

 private:
  const QueryFilter& filter_;
  b2Vec2 point_;
};

// One walk of the broad-phase tree for a ray: the first accepted shape holding
// the origin (in the order a point query would find it) wins, else the closest
// accepted hit. Every box holding the origin meets the ray, so none is missed.
class RayFromOrigin final {
 public:
  RayFromOrigin(const b2BroadPhase& broadPhase, const QueryFilter& filter, b2Vec2 origin)
      : broadPhase_(broadPhase), filter_(filter) {
    around_.lowerBound = origin - b2Vec2(b2_epsilon, b2_epsilon);
    around_.upperBound = origin + b2Vec2(b2_epsilon, b2_epsilon);
  }
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase_.GetUserData(proxyId));
    b2Fixture* fixture = proxy->fixture;
    if (!filter_.Accepts(*fixture)) return input.maxFraction;
    if (b2TestOverlap(broadPhase_.GetFatAABB(proxyId), around_) && fixture->TestPoint(input.p1)) {
      inside = fixture;
      return 0.0f;  // nothing beats it
    }
    b2RayCastOutput out;
    if (!fixture->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
    hit = fixture;
    hitPoint = (1.0f - out.fraction) * input.p1 + out.fraction * input.p2;
    hitNormal = out.normal;
    hitFraction = out.fraction;
    return out.fraction;  // only closer hits from now on
  }
  b2Fixture* inside = nullptr;
  b2Fixture* hit = nullptr;
  b2Vec2 hitPoint{0.0f, 0.0f}, hitNormal{0.0f, 0.0f};  // b2Vec2 does not zero itself
  float hitFraction = 1.0f;

 private:
  const b2BroadPhase& broadPhase_;
  const QueryFilter& filter_;
  b2AABB around_;
};

// A box swept along a direction: the exact shapes, without Box2D's skin.
struct Sweep {
  b2DistanceProxy box;
  b2Vec2 origin;
  float angle;
  b2Vec2 direction;
  float distance;
};

struct SweepHit {
  float t = 0.0f;
  b2Vec2 point{0.0f, 0.0f}, normal{0.0f, 0.0f};  // b2Vec2 does not zero itself
};

// Conservative advancement: the distance to a convex shape along a straight
// sweep is convex, so stepping by distance / closing speed never passes the contact.
bool SweepAgainst(const Sweep& sweep, const b2Fixture& fixture, SweepHit& hit) {
  b2DistanceInput input;
  input.proxyA = sweep.box;
  input.proxyB.Set(fixture.GetShape(), 0);
  if (fixture.GetType() != b2Shape::e_circle) input.proxyB.m_radius = 0.0f;
  input.transformB = fixture.GetBody()->GetTransform();
  input.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  float t = 0.0f;
  b2Vec2 normal = -sweep.direction;
  for (int i = 0; i < kMaxSweepIterations && t <= sweep.distance; ++i) {
    input.transformA.Set(sweep.origin + t * sweep.direction, sweep.angle);
    b2DistanceOutput out;
    b2Distance(&out, &cache, &input);
    if (out.distance <= (i == 0 ? kTouching : kSweepTolerance)) {
      hit = {t, out.pointB, normal};
      return true;
    }
    b2Vec2 towards = out.pointB - out.pointA;
    towards.Normalize();
    normal = -towards;
    const float closing = b2Dot(sweep.direction, towards);
    if (closing <= b2_epsilon) return false;  // moving away or along it: never closer
    t += out.distance / closing;
  }
  return false;
}

RaycastHit2D MakeHit(const b2Fixture& fixture, b2Vec2 point, b2Vec2 normal, b2Vec2 centroid, float distance,
                     float castDistance) {
  RaycastHit2D hit;
  hit.collider = ColliderOf(&fixture);
  hit.point = FromB2(point);
  hit.normal = FromB2(normal);
  hit.centroid = FromB2(centroid);
  hit.distance = distance;
  hit.fraction = castDistance > 0.0f ? distance / castDistance : 0.0f;
  return hit;
}

}  // namespace

bool QueryFilter::Accepts(const b2Fixture& fixture) const {
  if (!ColliderOf(&fixture)) return false;
  if (ignoreBody && fixture.GetBody() == ignoreBody) return false;
  if (fixture.IsSensor() && !hitTriggers) return false;
  return (fixture.GetFilterData().categoryBits & static_cast<uint16>(layerMask)) != 0;
}

Collider2D* QueryPoint(const b2World& world, b2Vec2 point, const QueryFilter& filter) {
  PointQuery query(filter, point);
  b2AABB area;
  area.lowerBound = point - b2Vec2(b2_epsilon, b2_epsilon);
  area.upperBound = point + b2Vec2(b2_epsilon, b2_epsilon);
  world.QueryAABB(&query, area);
  return query.found ? ColliderOf(query.found) : nullptr;
}

RaycastHit2D QueryRay(const b2World& world, b2Vec2 origin, b2Vec2 direction, float distance, const QueryFilter& filter) {
  if (direction.Normalize() < b2_epsilon || !(distance > 0.0f)) return {};
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  RayFromOrigin ray(broadPhase, filter, origin);
  b2RayCastInput input;
  input.p1 = origin;
  input.p2 = origin + distance * direction;
  input.maxFraction = 1.0f;
  broadPhase.RayCast(&ray, input);
  if (ray.inside) {
    RaycastHit2D hit;
    hit.collider = ColliderOf(ray.inside);
    hit.point = hit.centroid = FromB2(origin);
    hit.normal = FromB2(-direction);
    return hit;
  }
  if (!ray.hit) return {};
  const float along = ray.hitFraction * distance;
  return MakeHit(*ray.hit, ray.hitPoint, ray.hitNormal, ray.hitPoint, along, distance);
}

RaycastHit2D QueryBox(const b2World& world, b2Vec2 origin, b2Vec2 halfSize, float angleRadians, b2Vec2 direction,
                      float distance, const QueryFilter& filter) {
  if (!(halfSize.x > 0.0f && halfSize.y > 0.0f)) return {};
  if (direction.Normalize() < b2_epsilon || !(distance > 0.0f)) distance = 0.0f;
  const b2Vec2 corners[4] = {{-halfSize.x, -halfSize.y}, {halfSize.x, -halfSize.y}, {halfSize.x, halfSize.y},
                             {-halfSize.x, halfSize.y}};
  Sweep sweep{{}, origin, angleRadians, direction, distance};
  sweep.box.Set(corners, 4, 0.0f);

  const b2Transform start(origin, b2Rot(angleRadians));
  b2AABB area;
  area.lowerBound = area.upperBound = b2Mul(start, corners[0]);
  for (const b2Vec2& c : corners) {
    const b2Vec2 p = b2Mul(start, c);
    area.lowerBound = b2Min(area.lowerBound, b2Min(p, p + distance * direction));
    area.upperBound = b2Max(area.upperBound, b2Max(p, p + distance * direction));
  }
  thread_local std::vector<b2Fixture*> scratch;  // casts run on the main thread only
  Candidates candidates(filter, scratch);
  world.QueryAABB(&candidates, area);

  const b2Fixture* best = nullptr;
  SweepHit bestHit{};
  for (const b2Fixture* fixture : candidates.found) {
    SweepHit hit;
    if (SweepAgainst(sweep, *fixture, hit) && (!best || hit.t < bestHit.t)) {
      best = fixture;
      bestHit = hit;
    }
  }
  if (!best) return {};
  return MakeHit(*best, bestHit.point, bestHit.normal, origin + bestHit.t * direction, bestHit.t, distance);
}

}  // namespace engine::detail
