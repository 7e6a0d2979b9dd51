/*
 * Turns contact reports into lines on standard error: the handlers pass a report name and the
 * other object to Log, which adds the frame count and its own object's name.
 */
#include "platform/physics/ContactLogger.h"

#include <iostream>

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

namespace engine {

void ContactLogger::Fields(data::FieldVisitor& f) { f("logStays", logStays); }

void ContactLogger::OnTriggerEnter2D(Collider2D& other) { Log("TriggerEnter2D", other.gameObject()); }
void ContactLogger::OnTriggerStay2D(Collider2D& other) {
  if (logStays) Log("TriggerStay2D", other.gameObject());
}
void ContactLogger::OnTriggerExit2D(Collider2D& other) { Log("TriggerExit2D", other.gameObject()); }
// For collisions, gameObject() gives the body's object if there is one, while the trigger handlers
// name the collider's own object.
void ContactLogger::OnCollisionEnter2D(const Collision2D& c) { Log("CollisionEnter2D", c.gameObject()); }
void ContactLogger::OnCollisionExit2D(const Collision2D& c) { Log("CollisionExit2D", c.gameObject()); }

void ContactLogger::Log(const char* report, const GameObject& other) const {
  std::cerr << "contact: frame " << engine().time().frameCount() << ' ' << gameObject().name << ' ' << report << ' '
            << other.name << '\n';
}

}  // namespace engine
