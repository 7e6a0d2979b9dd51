/*
 * Turns a target's successive positions into a velocity, a ground line and an eased look-ahead,
 * from which Focus picks the point to centre on. Observe has to run before Focus in a step, since
 * Focus and FallLead read what it stored.
 */
#include "platform/camera_rig/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "platform/data/FieldVisitor.h"

namespace engine {

void CameraFraming::Fields(data::FieldVisitor& f) {
  f("enabled", enabled);
  f("verticalWindow", verticalWindow);
  f("restSpeed", restSpeed);
  f("restSteps", restSteps);
  f("fallLead", fallLead);
  f("fallSpeed", fallSpeed);
  f("lookAhead", lookAhead);
  f("lookAheadSpeed", lookAheadSpeed);
  f("lookAheadSmoothness", lookAheadSmoothness);
  f("keepInViewMargin", keepInViewMargin);
}

void CameraFramingState::Reset(Vec2 position) {
  known_ = true;
  last_ = position;
  velocity_ = {};
  ground_ = position.y;
  still_ = 0;
  lead_ = 0.0f;
}

void CameraFramingState::Observe(const CameraFraming& framing, Vec2 position, float dt) {
  if (!known_) Reset(position);
  // A step without time would divide by zero below, so it changes nothing.
  if (dt <= 0.0f) return;
  velocity_ = (position - last_) * (1.0f / dt);
  last_ = position;
  // At the top of a jump the vertical speed passes zero for a step or two; a
  // rest lasts longer.
  still_ = std::abs(velocity_.y) < framing.restSpeed ? still_ + 1 : 0;
  if (still_ >= framing.restSteps) ground_ = position.y;
  const float speed = std::max(framing.lookAheadSpeed, 1e-3f);
  // Running left at 2.5 with lookAhead 3 and lookAheadSpeed 5 wants -1.5.
  const float want = framing.lookAhead * std::clamp(velocity_.x / speed, -1.0f, 1.0f);
  lead_ += (want - lead_) * leadClosing_(framing.lookAheadSmoothness, dt);
}

// With the ground line at 0 and a window of 3.5, a target at 2 gives y 0 and one at 5 gives 1.5.
// At -1, falling at half of fallSpeed with fallLead 3, it gives -2.5.
Vec2 CameraFramingState::Focus(const CameraFraming& framing, Vec2 position) const {
  float y = ground_;
  const float above = position.y - ground_;
  if (above > framing.verticalWindow) {
    y = position.y - framing.verticalWindow;
  } else if (above < 0.0f) {
    y = position.y - FallLead(framing, position);
  }
  return {position.x + lead_, y};
}

float CameraFramingState::FallLead(const CameraFraming& framing, Vec2 position) const {
  if (position.y >= ground_) return 0.0f;
  const float speed = std::max(framing.fallSpeed, 1e-3f);
  return framing.fallLead * std::clamp(-velocity_.y / speed, 0.0f, 1.0f);
}

}  // namespace engine
