/*
 * Passes a ball from one portal to another through trigger entries. TriggerEnter checks the side
 * the ball came from, then TelePort hands it to the partner's SetCharacterTeleportHere. The
 * receiving portal's _secondPortal flag keeps the arrival from being sent straight back.
 */
#include "level_elements/doors/Portal.h"

#include <cstdio>
#include <iostream>

#include "characters/CharacterController.h"
#include "platform/data/FieldVisitor.h"
#include "platform/object/GameObject.h"

namespace {

// On the stack: the trace is written while the ball passes.
struct VecText {
  char text[96];
};

VecText Text(engine::Vec3 v) {
  VecText out;
  // snprintf cuts a longer text to fit and still ends it with a null.
  std::snprintf(out.text, sizeof out.text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return out;
}

}  // namespace

void Portal::TriggerEnter(const std::string&, engine::Transform& triggerObject) {
  const engine::Vec3 ball = triggerObject.position();
  const engine::Vec3 mark = checkMark ? checkMark->position() : transform().position();
  std::clog << "triggerOBj : " << Text(ball).text << '\n' << "checkMark : " << Text(mark).text << '\n';
  // One entry uses up the flag, and an exit clears it too, so a later entry teleports again.
  if (_secondPortal) {
    _secondPortal = false;
    return;
  }
  if (CameThroughMouth(ball)) TelePort(triggerObject);
}

void Portal::TriggerExit(const std::string&, engine::Transform&) { _secondPortal = false; }

// For Left with the mark at x = 3, a ball at 2.5 passes and one at 3.5 does not. Without a check
// mark nothing is sent.
bool Portal::CameThroughMouth(engine::Vec3 ball) const {
  if (!checkMark) return false;
  const engine::Vec3 mark = checkMark->position();
  switch (direction) {
    case Direction::Left: return ball.x <= mark.x;
    case Direction::Right: return ball.x >= mark.x;
    case Direction::Top: return ball.y >= mark.y;
    case Direction::Bottom: return ball.y <= mark.y;
  }
  return true;  // a direction outside the four always teleports
}

void Portal::TelePort(engine::Transform& character) {
  std::clog << "here\n";
  if (other) other->SetCharacterTeleportHere(character);
}

void Portal::SetCharacterTeleportHere(engine::Transform& character) {
  // Set before the move, so the entry the move causes already finds it.
  _secondPortal = true;
  if (checkMark) character.SetPosition(checkMark->position());
  auto* ball = character.gameObject().GetComponent<CharacterController>();
  if (!ball) return;
  // Clears the incoming speed, so the launch depends on force alone.
  ball->SetVelocity({0.0f, 0.0f});
  ball->AddForce(force);
}

void Portal::Init() {
  switch (direction) {
    case Direction::Left: transform().SetLocalRotation(90.0f); break;
    case Direction::Right: transform().SetLocalRotation(-90.0f); break;
    case Direction::Top: transform().SetLocalRotation(0.0f); break;
    case Direction::Bottom: transform().SetLocalRotation(180.0f); break;
  }
}

void Portal::Fields(engine::data::FieldVisitor& f) {
  ObjectTrigger::Fields(f);
  f("checkMark", checkMark);
  f("direction", direction);
  f("other", other);
  f("force", force);
}
