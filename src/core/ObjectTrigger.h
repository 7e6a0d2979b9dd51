#pragma once
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactListener.h"

// Base of level elements whose collider is a trigger area. Contacts of objects
// whose tag is listed in collisionTags reach TriggerEnter / TriggerStay (once per
// physics step) / TriggerExit with that tag and the other object's transform;
// every other contact is ignored. Nothing is remembered between reports.
class ObjectTrigger : public engine::Component, public engine::ContactListener {
  TR_COMPONENT(ObjectTrigger)

 public:
  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;

  virtual void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject);
  virtual void TriggerExit(const std::string& triggerTag, engine::Transform& triggerObject);
  virtual void TriggerStay(const std::string& triggerTag, engine::Transform& triggerObject);

  // The tag choices the level editor offers for collisionTags.
  std::vector<std::string> GetAllTriggerTag() const;

  std::vector<std::string> collisionTags;
  engine::Ref<engine::Collider2D> Collider2D;  // the first collider on this object, found in Awake

 private:
  void OnTriggerEnter2D(engine::Collider2D& other) final;
  void OnTriggerStay2D(engine::Collider2D& other) final;
  void OnTriggerExit2D(engine::Collider2D& other) final;
  using Handler = void (ObjectTrigger::*)(const std::string&, engine::Transform&);
  void Dispatch(engine::Collider2D& other, Handler handler);
};
