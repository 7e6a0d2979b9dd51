#pragma once
#include <functional>
#include <string>

#include "core/ObjectTrigger.h"

// Forwards the contacts of a child's trigger area, already filtered by its own
// collisionTags, to the parent element that set the callbacks.
class ChildrenTrigger : public ObjectTrigger {
  TR_COMPONENT(ChildrenTrigger)

 public:
  using Callback = std::function<void(const std::string& tag, engine::Transform& other)>;
  Callback onTriggerEnter;
  Callback ontriggerExit;
  Callback ontriggerStay;

 protected:
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
  void TriggerExit(const std::string& triggerTag, engine::Transform& triggerObject) override;
  void TriggerStay(const std::string& triggerTag, engine::Transform& triggerObject) override;
};
