#pragma once
#include "platform/camera_rig/ClosingFraction.h"
#include "platform/math/Vec2.h"

namespace engine {

namespace data {
class FieldVisitor;
}

// How a CameraFollow frames the object it follows (its first live target),
// for a side view where the object runs, jumps and falls. Off unless enabled;
// all lengths are world units, times seconds.
//
//  - Ground line: the target's height where it last rested (its vertical
//    speed under restSpeed for restSteps steps). While the target is less than
//    verticalWindow above that line the camera holds on the line, so a hop
//    does not move it; higher up it follows, keeping the line a window's
//    height below; lower down (a fall off a ledge) it follows the target and
//    leads fallLead below it at fallSpeed and more, so the landing shows;
//    while it falls, the view keeps that much room under it whatever the
//    smoothing.
//  - Look-ahead: the view leads lookAhead toward where the target runs, in
//    full at lookAheadSpeed and faster, eased over lookAheadSmoothness.
//  - Keep in view: whatever the smoothing, the camera is moved so the target
//    stays keepInViewMargin inside the view's visible part (the part above
//    the rig's bottomCover); only the level's boundaries may push it out.
//
// The rig resets the ground line when its first target changes.
struct CameraFraming {
  bool enabled = false;
  float verticalWindow = 3.5f;
  float restSpeed = 0.6f;
  int restSteps = 4;
  float fallLead = 3.0f;
  float fallSpeed = 8.0f;
  float lookAhead = 3.0f;
  float lookAheadSpeed = 5.0f;
  float lookAheadSmoothness = 0.6f;
  float keepInViewMargin = 1.0f;

  void Fields(data::FieldVisitor& f);
};

// What the framing remembers of the target between steps.
class CameraFramingState {
 public:
  // Forgets the target (a new one, or a jump of the camera).
  void Reset(Vec2 position);
  // Takes the target's position after a step of dt seconds.
  void Observe(const CameraFraming& framing, Vec2 position, float dt);
  // The point to centre on, before the rig's offset, for the target at `position`.
  Vec2 Focus(const CameraFraming& framing, Vec2 position) const;
  // How far below a target at `position` the view should reach: none above
  // the ground line (the landing is that line, in view), below it fallLead in
  // full at fallSpeed.
  float FallLead(const CameraFraming& framing, Vec2 position) const;

  bool known() const { return known_; }
  float groundLine() const { return ground_; }
  float lookAheadOffset() const { return lead_; }

 private:
  bool known_ = false;
  Vec2 last_;
  Vec2 velocity_;
  float ground_ = 0.0f;
  int still_ = 0;
  float lead_ = 0.0f;
  ClosingFraction leadClosing_;
};

}  // namespace engine
