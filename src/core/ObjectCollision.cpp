/*
 * Filters solid contacts by tag and passes the accepted ones to virtual handlers. The physics
 * callbacks pick the handler, Dispatch compares the other object's tag with collisionTags, and the
 * call through the member pointer lands in the derived class's override.
 */
#include "core/ObjectCollision.h"

#include <algorithm>

#include "core/TagManager.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"

void ObjectCollision::Fields(engine::data::FieldVisitor& f) { f("collisionTags", collisionTags); }

// A derived Awake that does not call this one leaves Collider2D unset.
void ObjectCollision::Awake() { Collider2D = GetComponent<engine::Collider2D>(); }

void ObjectCollision::CollisionEnter(const std::string&, engine::Transform&) {}
void ObjectCollision::CollisionExit(const std::string&, engine::Transform&) {}

std::vector<std::string> ObjectCollision::GetAllTriggerTag() const { return TagManager::GetAllTagHandle(); }

void ObjectCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
  Dispatch(collision, &ObjectCollision::CollisionEnter);
}

void ObjectCollision::OnCollisionExit2D(const engine::Collision2D& collision) {
  Dispatch(collision, &ObjectCollision::CollisionExit);
}

void ObjectCollision::Dispatch(const engine::Collision2D& collision, Handler handler) {
  engine::GameObject& other = collision.gameObject();
  const std::string tag = other.tag;  // a copy: the handler may retag the object it is given
  // With an empty collisionTags nothing gets through.
  if (std::find(collisionTags.begin(), collisionTags.end(), tag) == collisionTags.end()) return;
  (this->*handler)(tag, other.transform());
}
