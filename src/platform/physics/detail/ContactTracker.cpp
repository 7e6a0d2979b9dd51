/*
 * Counts fixture contacts per pair of colliders and turns the changes into queued enter, stay and
 * exit reports. Box2D calls BeginContact and EndContact, which adjust the pair list; an enter is
 * queued at once, while an ended pair stays listed with a count of zero. CollectAfterStep then
 * queues exits, drops those pairs and adds the trigger stays, and EndAllOf does the same for a
 * single collider without waiting for a step. Dispatch empties the queue in order, handing each
 * report to both sides.
 */
#include "platform/physics/detail/ContactTracker.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/detail/Box2DMath.h"

namespace engine::detail {
// Matches the two colliders in either order. The trigger flag is part of the key, so two colliders
// can have a solid pair and a trigger pair at once. The pointer holds only until pairs_ changes.
ContactTracker::Pair* ContactTracker::Find(const Collider2D* a, const Collider2D* b, bool trigger) {
  for (Pair& p : pairs_)
    if (p.trigger == trigger && ((p.a == a && p.b == b) || (p.a == b && p.b == a))) return &p;
  return nullptr;
}

const ContactTracker::Pair* ContactTracker::Find(const Collider2D* a, const Collider2D* b, bool trigger) const {
  return const_cast<ContactTracker*>(this)->Find(a, b, trigger);
}

void ContactTracker::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || a == b) return;
  const bool trigger = fa->IsSensor() || fb->IsSensor();
  if (Pair* pair = Find(a, b, trigger)) {
    // If a rebuild drops the count from 1 to 0 and the new fixture touches before the next
    // collection, it is back at 1 and neither exit nor enter is queued.
    ++pair->touching;  // another fixture of the pair, or a rebuilt shape that still overlaps
    return;
  }
  pairs_.push_back({a, b, trigger, 1});
  Report report{trigger ? Kind::TriggerEnter : Kind::CollisionEnter, a, b, {}, {}, {}};
  report.relativeVelocity = FromB2(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());
  if (!trigger) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    report.normal = FromB2(manifold.normal);
    if (contact->GetManifold()->pointCount > 0) report.point = FromB2(manifold.points[0]);
  }
  queue_.push_back(report);
}

void ContactTracker::EndContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Pair* pair = Find(ColliderOf(fa), ColliderOf(fb), fa->IsSensor() || fb->IsSensor());
  if (pair && pair->touching > 0) --pair->touching;
}

void ContactTracker::QueueExit(const Pair& pair) {
  queue_.push_back({pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, pair.a, pair.b, {}, {}, {}});
  Report& report = queue_.back();
  const Rigidbody2D* ra = pair.a->attachedRigidbody();
  const Rigidbody2D* rb = pair.b->attachedRigidbody();
  report.relativeVelocity = (rb ? rb->velocity() : Vec2{}) - (ra ? ra->velocity() : Vec2{});
}

void ContactTracker::CollectAfterStep() {
  // Exits are queued before the erase because QueueExit reads the pair. Stays come last, so an
  // ended pair gets none, while a trigger pair begun in this step gets its enter and then a stay
  // in the same delivery.
  for (const Pair& p : pairs_)
    if (p.touching == 0) QueueExit(p);
  std::erase_if(pairs_, [](const Pair& p) { return p.touching == 0; });
  for (const Pair& p : pairs_)
    if (p.trigger) queue_.push_back({Kind::TriggerStay, p.a, p.b, {}, {}, {}});
}

void ContactTracker::EndAllOf(const Collider2D& collider) {
  auto involves = [&collider](const Pair& p) { return p.a == &collider || p.b == &collider; };
  for (const Pair& p : pairs_)
    if (involves(p)) QueueExit(p);
  std::erase_if(pairs_, involves);
}

bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
  for (bool trigger : {false, true})
    if (const Pair* p = Find(&a, &b, trigger); p && p->touching > 0) return true;
  return false;
}

void ContactTracker::Dispatch() {
  if (dispatching_) return;  // a handler ended a contact: the outer loop delivers it
  dispatching_ = true;
  // The size is read again on every pass, so reports added by handlers are reached before the
  // queue is cleared.
  for (size_t i = 0; i < queue_.size(); ++i) {
    const Report report = queue_[i];  // copied: delivery may grow the queue
    Deliver(report);
  }
  queue_.clear();
  dispatching_ = false;
}

void ContactTracker::Deliver(const Report& report) const {
  Collider2D* a = report.a.get();
  Collider2D* b = report.b.get();
  if (!a || !b) return;
  // A stay whose pair ended earlier in this delivery (a handler disabled a collider) is stale.
  if (report.kind == Kind::TriggerStay && !Find(a, b, true)) return;
  DeliverSide(*a, *b, report, 1.0f);
  DeliverSide(*b, *a, report, -1.0f);
}

void ContactTracker::DeliverSide(Collider2D& own, Collider2D& other, const Report& report, float sign) const {
  GameObject* targets[2] = {&own.gameObject(), nullptr};
  // A body on the collider's own object is not added as a second target, or its listeners would
  // hear each report twice.
  if (Rigidbody2D* body = own.attachedRigidbody(); body && &body->gameObject() != targets[0])
    targets[1] = &body->gameObject();
  // Flipping the sign gives each side its own view: a normal of (0, 1) from a to b reaches b's
  // listeners as (0, -1), and the velocity is the other's minus one's own for both.
  const Collision2D collision{other, own, report.point, report.normal * sign, report.relativeVelocity * sign};
  for (GameObject* go : targets) {
    if (!go) continue;
    // Index loop: a handler may add components. Only enabled, awake ones not being destroyed hear.
    for (size_t i = 0; i < go->components().size(); ++i) {
      Component& c = *go->components()[i];
      if (!c.enabled() || !c.awoken() || c.IsDestroying()) continue;
      ContactListener* listener = c.AsContactListener();
      if (!listener) continue;
      switch (report.kind) {
        case Kind::TriggerEnter: listener->OnTriggerEnter2D(other); break;
        case Kind::TriggerStay: listener->OnTriggerStay2D(other); break;
        case Kind::TriggerExit: listener->OnTriggerExit2D(other); break;
        case Kind::CollisionEnter: listener->OnCollisionEnter2D(collision); break;
        case Kind::CollisionExit: listener->OnCollisionExit2D(collision); break;
      }
    }
  }
}

}  // namespace engine::detail
