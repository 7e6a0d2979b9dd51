#pragma once
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ContactListener.h"

// Base of level elements whose collider is solid. The start and the end of a touch
// by an object whose tag is listed in collisionTags reach CollisionEnter /
// CollisionExit with that tag and the other object's transform; there is no stay.
class ObjectCollision : public engine::Component, public engine::ContactListener {
  TR_COMPONENT(ObjectCollision)

 public:
  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;

  virtual void CollisionEnter(const std::string& triggerTag, engine::Transform& triggerObject);
  virtual void CollisionExit(const std::string& triggerTag, engine::Transform& triggerObject);

  std::vector<std::string> collisionTags;
  engine::Ref<engine::Collider2D> Collider2D;  // the first collider on this object, found in Awake

 private:
  void OnCollisionEnter2D(const engine::Collision2D& collision) final;
  void OnCollisionExit2D(const engine::Collision2D& collision) final;
  using Handler = void (ObjectCollision::*)(const std::string&, engine::Transform&);
  void Dispatch(const engine::Collision2D& collision, Handler handler);
  // The tag choices the level editor offers for collisionTags.
  std::vector<std::string> GetAllTriggerTag() const;
};
