/*
 * Mirrors the object to match the target's steering and levels its rotation each frame; with no
 * direction held, the last facing stays.
 */
#include "characters/Follower.h"

#include "platform/data/FieldVisitor.h"

void Follower::LateUpdate() {
  if (target) {
    if (target->moveDirection == MoveDirection::Left) transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    if (target->moveDirection == MoveDirection::Right) transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  transform().SetRotation(0.0f);
}

void Follower::Fields(engine::data::FieldVisitor& f) { f("target", target); }
