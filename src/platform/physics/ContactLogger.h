#pragma once
#include "platform/object/Component.h"
#include "platform/physics/ContactListener.h"

namespace engine {

// A development aid: writes one line to standard error for every contact
// report its object receives ("contact: Ball TriggerEnter2D Zone"), so a
// headless run shows what touched what and when. Stays are left out unless
// asked for, as they come every step.
class ContactLogger : public Component, public ContactListener {
  TR_COMPONENT(ContactLogger)

 public:
  bool logStays = false;

  void Fields(data::FieldVisitor& f) override;

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;

 private:
  void Log(const char* report, const GameObject& other) const;
};

}  // namespace engine
