/*
 * Traces a beam as a chain of raycasts and draws it. Each frame Update rebuilds _laserPoints from
 * the start point; Segment adds one point per ray and rewrites origin and direction for the next.
 * _direction persists between frames until SetDirection or AutoUpdateDirection replaces it.
 */
#include "level_elements/light/Light.h"

#include "level_elements/light/Beam.h"
#include "level_elements/light/LightReceiver.h"
#include "level_elements/light/Mirror.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"

void Light::AutoUpdateDirection() {
  if (startPoint) _direction = beam::UpAxis(*startPoint);
}

void Light::Update() {
  if (!active || !startPoint) return;
  GetLaserPoint();
  beam::Draw(laserLine, endPoint, _laserPoints);
}

void Light::GetLaserPoint() {
  const engine::Vec3 start = startPoint->position();
  _laserPoints = {start};
  engine::Vec2 origin = start.xy();
  engine::Vec2 direction = _direction;
  for (int segment = 0; segment < kMaxSegments && Segment(origin, direction); ++segment) {
  }
  // Index 1 exists because the loop runs Segment at least once and Segment adds a point on every
  // path.
  _distance = engine::Vec3::Distance(_laserPoints[1], _laserPoints[0]);
}

bool Light::Segment(engine::Vec2& origin, engine::Vec2& direction) {
  const engine::RaycastHit2D hit = beam::Cast(*this, origin, direction, maxDistance, layerMask);
  if (!hit) {
    // maxDistance limits each ray, not the whole beam, so a beam with two bounces can be up to
    // three times as long.
    _laserPoints.push_back(beam::EndPoint(origin + direction * maxDistance));
    return false;
  }
  _laserPoints.push_back(beam::EndPoint(hit.point));
  engine::GameObject& other = *hit.gameObject();
  const Mirror* mirror = other.GetComponent<Mirror>();
  if (!mirror) {
    if (auto* receiver = other.GetComponent<LightReceiver>()) receiver->LightTrigger();
    return false;
  }
  // A little back along the incoming ray, so the next ray does not start inside the mirror.
  origin = hit.point - direction * delta;
  direction = mirror->Reflex(direction);
  return true;
}

void Light::Fields(engine::data::FieldVisitor& f) {
  f("active", active);
  f("laserLine", laserLine);
  f("startPoint", startPoint);
  f("endPoint", endPoint);
  f("layerMask", layerMask);
  f("delta", delta);
  f("maxDistance", maxDistance);
}
