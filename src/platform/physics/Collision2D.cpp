/*
 * Works out the other side of a contact from its collider at call time, so the answers follow the
 * body that collider has then.
 */
#include "platform/physics/Collision2D.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

Rigidbody2D* Collision2D::rigidbody() const { return collider.attachedRigidbody(); }

GameObject& Collision2D::gameObject() const {
  Rigidbody2D* body = rigidbody();
  return body ? body->gameObject() : collider.gameObject();
}

Transform& Collision2D::transform() const { return gameObject().transform(); }

}  // namespace engine
