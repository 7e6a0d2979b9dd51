/*
 * Rebuilds the beam each frame in a fixed order: GetLaserPoint casts the ray and fills
 * _laserPoints, beam::Draw hands them to the line, and ScrollTexture measures the line just drawn.
 * The direction is stored, not read from startPoint each frame, so whoever turns the laser must
 * set it again.
 */
#include "level_elements/light/Laser.h"

#include "characters/CharacterController.h"
#include "level_elements/light/Beam.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"

void Laser::AutoUpdateDirection() {
  if (startPoint) _direction = beam::UpAxis(*startPoint);
}

void Laser::Update() {
  if (!startPoint) return;
  GetLaserPoint();
  beam::Draw(laserLine, end, _laserPoints);
  ScrollTexture();
}

void Laser::GetLaserPoint() {
  const engine::Vec3 start = startPoint->position();
  // Restarts the list, which holds exactly two points when this method returns: the start and
  // either the hit or the full range.
  _laserPoints.assign(1, start);
  const engine::RaycastHit2D hit = beam::Cast(*this, start.xy(), _direction, _maxDistance, layerMask);
  if (!hit) {
    // Scaling by _maxDistance gives the true range only while _direction has unit length.
    _laserPoints.push_back(beam::EndPoint(start.xy() + _direction * _maxDistance));
    return;
  }
  // A dead ball ignores the hit, so touching it every frame is harmless.
  if (auto* ball = hit.gameObject()->GetComponent<CharacterController>()) ball->Damage(checkPoint, {}, 1);
  _laserPoints.push_back(beam::EndPoint(hit.point));
}

void Laser::ScrollTexture() {
  engine::LineRenderer* line = laserLine.get();  // looked up once: this runs for every laser each frame
  if (!line) return;
  _distance = engine::Vec3::Distance(line->GetPosition(1), line->GetPosition(0));
  // A beam 5 long with textureLengthScale 0.5 gets a scale of 10, so the pattern keeps its size as
  // the beam grows or shrinks.
  line->textureScale = {_distance / textureLengthScale, 1.0f};
  line->textureOffset.x -= engine().time().deltaTime() * textureScrollSpeed;
}

void Laser::Fields(engine::data::FieldVisitor& f) {
  f("laserLine", laserLine);
  f("textureScrollSpeed", textureScrollSpeed);
  f("textureLengthScale", textureLengthScale);
  f("startPoint", startPoint);
  f("layerMask", layerMask);
  f("end", end);
  f("checkPoint", checkPoint);
}
