/*
 * Hands each trigger event on to the matching callback through Forward. An unset callback is
 * skipped, so a parent element can set just the ones it needs.
 */
#include "level_elements/hazards/ChildrenTrigger.h"

namespace {

// Calling an empty std::function would throw, hence the test.
void Forward(const ChildrenTrigger::Callback& callback, const std::string& tag, engine::Transform& other) {
  // A copy: the callback may replace itself.
  if (ChildrenTrigger::Callback call = callback) call(tag, other);
}

}  // namespace

void ChildrenTrigger::TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) {
  Forward(onTriggerEnter, triggerTag, triggerObject);
}

void ChildrenTrigger::TriggerExit(const std::string& triggerTag, engine::Transform& triggerObject) {
  Forward(ontriggerExit, triggerTag, triggerObject);
}

void ChildrenTrigger::TriggerStay(const std::string& triggerTag, engine::Transform& triggerObject) {
  Forward(ontriggerStay, triggerTag, triggerObject);
}
