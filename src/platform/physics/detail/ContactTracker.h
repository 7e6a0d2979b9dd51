#pragma once
// Private to the physics layer.
#include <box2d/box2d.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"
#include "platform/physics/Collider2D.h"

namespace engine {
class ContactListener;
}

namespace engine::detail {

// Turns Box2D's per-fixture contact callbacks into per-collider reports and
// delivers them to the ContactListener components of both objects.
//
// Box2D's callbacks only count and queue; user code runs in Dispatch, after the
// step (or after a collider has left the world). A pair whose last fixture contact
// ended is only reported as exited after the next step, unless its collider left
// the world: a rebuilt shape that still overlaps carries on without reports.
class ContactTracker final : public b2ContactListener {
 public:
  // Room for a busy level's pairs and reports: a new contact grows nothing.
  ContactTracker() {
    pairs_.reserve(64);
    queue_.reserve(128);
  }

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // After a step: exits for pairs that stopped touching, then a stay per trigger pair.
  void CollectAfterStep();
  // Ends every pair of a collider that left the world (its fixtures are gone).
  void EndAllOf(const Collider2D& collider);
  // Delivers the queued reports; reports queued meanwhile are delivered too.
  void Dispatch();

  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  size_t pairCount() const { return pairs_.size(); }

  // Calls f(other) for every collider currently touching `collider`.
  template <class F>
  void ForEachTouching(const Collider2D& collider, F&& f) const {
    for (const Pair& p : pairs_) {
      if (p.touching <= 0) continue;
      if (p.a == &collider) f(*p.b);
      else if (p.b == &collider) f(*p.a);
    }
  }

 private:
  enum class Kind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

  // Non-owning: a pair is erased (with its exit) before either collider leaves the world.
  struct Pair {
    Collider2D* a;
    Collider2D* b;
    bool trigger;
    int touching;  // fixture contacts in touch
  };
  struct Report {
    Kind kind;
    Ref<Collider2D> a, b;
    Vec2 point, normal;     // solid enter only; normal from a to b
    Vec2 relativeVelocity;  // b's minus a's
  };

  Pair* Find(const Collider2D* a, const Collider2D* b, bool trigger);
  const Pair* Find(const Collider2D* a, const Collider2D* b, bool trigger) const;
  void QueueExit(const Pair& pair);
  void Deliver(const Report& report) const;
  void DeliverSide(Collider2D& own, Collider2D& other, const Report& report, float sign) const;

  std::vector<Pair> pairs_;
  std::vector<Report> queue_;
  bool dispatching_ = false;
};

}  // namespace engine::detail
