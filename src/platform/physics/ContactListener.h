#pragma once

namespace engine {

class Collider2D;
struct Collision2D;

// Contact reports of the physics world. A Component that also derives from this
// interface receives the reports of every collider on its object (and, for a
// collider on a child of a Rigidbody2D, of the body's object too).
//
// Reports are delivered on the main thread after each physics step, never from
// inside the physics engine's own callbacks. A stay comes once per step while two
// colliders overlap, after the enter of that step. Disabling a collider,
// deactivating or destroying its object ends its contacts with exit reports at
// once. Only enabled components that are not being destroyed are called.
class ContactListener {
 public:
  virtual ~ContactListener() = default;

  // `other` is the collider on the other object; valid for the call only.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine
