/*
 * Sorts trigger contacts by tag before a derived class sees them. Enter, stay and exit share
 * Dispatch and differ only in the member pointer they hand it, so the tag rule lives in one place.
 */
#include "core/ObjectTrigger.h"

#include <algorithm>

#include "core/TagManager.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"

void ObjectTrigger::Fields(engine::data::FieldVisitor& f) { f("collisionTags", collisionTags); }

void ObjectTrigger::Awake() { Collider2D = GetComponent<engine::Collider2D>(); }

// Empty bodies let a derived class override only the reports it needs.
void ObjectTrigger::TriggerEnter(const std::string&, engine::Transform&) {}
void ObjectTrigger::TriggerExit(const std::string&, engine::Transform&) {}
void ObjectTrigger::TriggerStay(const std::string&, engine::Transform&) {}

std::vector<std::string> ObjectTrigger::GetAllTriggerTag() const { return TagManager::GetAllTagHandle(); }

void ObjectTrigger::OnTriggerEnter2D(engine::Collider2D& other) { Dispatch(other, &ObjectTrigger::TriggerEnter); }
void ObjectTrigger::OnTriggerStay2D(engine::Collider2D& other) { Dispatch(other, &ObjectTrigger::TriggerStay); }
void ObjectTrigger::OnTriggerExit2D(engine::Collider2D& other) { Dispatch(other, &ObjectTrigger::TriggerExit); }

void ObjectTrigger::Dispatch(engine::Collider2D& other, Handler handler) {
  // A copy: the handler may retag the object it is given.
  const std::string tag = other.gameObject().tag;
  // The tag is read afresh at each report: with only "Red" listed, an object retagged "Blue"
  // inside the area gets no TriggerExit.
  if (std::find(collisionTags.begin(), collisionTags.end(), tag) == collisionTags.end()) return;
  (this->*handler)(tag, other.transform());
}
