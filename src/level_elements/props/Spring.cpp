/*
 * Turns a collision into an immediate push, then a coil punch and sound 0.05 s later, using a
 * coroutine for the delay.
 */
#include "level_elements/props/Spring.h"

#include "characters/CharacterController.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"
#include "platform/tasks/TaskWait.h"

void Spring::CollisionEnter(const std::string&, engine::Transform& triggerObject) {
  Bounce(engine::Ref<engine::Transform>(&triggerObject));
}

engine::Task Spring::Bounce(engine::Ref<engine::Transform> ball) {
  // A punch still running jumps to its end (the coil's rest), so the new one starts from there.
  if (obj) engine().tweens().Kill(*obj, true);
  // A body without a CharacterController gets no push, but the coil and sound still follow.
  if (auto* controller = ball ? ball->gameObject().GetComponent<CharacterController>() : nullptr)
    controller->AddForce(force);
  co_await engine::WaitSeconds(kPunchDelay);
  // Tested again after the wait, since the coil may have gone in the meantime.
  if (obj)
    engine().tweens().PunchPosition(*obj, {0.0f, -0.36f, 0.0f}, kPunchTime, 10, 1.0f).SetEase(engine::Ease::OutBounce);
  if (audio) audio->Play(false);
}

void Spring::Fields(engine::data::FieldVisitor& f) {
  ObjectCollision::Fields(f);
  f("force", force);
  f("obj", obj);
  f("audio", audio);
}
