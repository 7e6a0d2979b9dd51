/*
 * Gives a box its sliding and landing sounds and drives it against a ball rolling on top. Update
 * tests the ground first, because both sounds depend on grounded. The collision callbacks only set
 * a flag, and Update acts on it in the next frames. Without a rigidbody nothing is updated.
 */
#include "level_elements/props/WoodBox.h"

#include <cmath>

#include "characters/CharacterController.h"
#include "level/GamePlayController.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/physics/PhysicsWorld.h"

void WoodBox::Update() {
  if (!rigidbody) return;
  const engine::Vec2 velocity = rigidbody->velocity();
  grounded = GroundTest();
  SlidingSound(velocity);
  LandingSound(velocity);
  if (_isCollisionBall) RollOnTop();
}

bool WoodBox::GroundTest() const {
  if (!Collider2D) return false;
  const engine::Bounds2D bounds = Collider2D->bounds();
  // Narrowed by half of kGroundSkin on either side, so a wall flush with the box is not taken for
  // ground.
  const engine::Vec2 size{bounds.size.x - kGroundSkin, bounds.size.y};
  // The box is ground for the balls, so it lies on its own mask: the cast must not find itself.
  return static_cast<bool>(engine::Physics(engine()).BoxCast(bounds.center, size, 0.0f, {0.0f, -1.0f}, kGroundSkin,
                                                             groundAndPlatformLayers, Collider2D.get()));
}

void WoodBox::SlidingSound(engine::Vec2 velocity) {
  // _isMove lets the loop start once per slide rather than every frame; slowing down or leaving
  // the ground ends it.
  if (std::abs(velocity.x) > kSlideSpeed && grounded) {
    if (_isMove) return;
    _isMove = true;
    PlayClip(move, true);
  } else if (_isMove) {
    _isMove = false;
    if (simpleAudio) simpleAudio->Stop(false);
  }
}

void WoodBox::LandingSound(engine::Vec2 velocity) {
  // The fall is remembered until the box is grounded, so the sound plays once per landing and not
  // while it rests.
  if (velocity.y < 0.0f && !grounded && !_isDrop) _isDrop = true;
  if (_isDrop && grounded) {
    PlayClip(drop, false);
    _isDrop = false;
  }
}

void WoodBox::RollOnTop() {
  GamePlayController* level = GamePlayController::Instance();
  CharacterController* ball = level ? level->controlCharacter.get() : nullptr;
  if (!ball) return;
  // The flag does not tell which body touched the box, so the controlled ball's own height and
  // footing are checked.
  if (ball->transform().position().y < transform().position().y + kOnTopHeight || !ball->CollisionWithGround()) return;
  const float rolling = ball->GetVelocity().x;
  // Replaces the velocity rather than adding to it. With baseForce (2, 0), a ball rolling left
  // sends the box right at 2, and one rolling right sends it left at 2.
  if (rolling < 0.0f) rigidbody->SetVelocity(baseForce);
  if (rolling > 0.0f) rigidbody->SetVelocity({-baseForce.x, baseForce.y});
}

void WoodBox::PlayClip(const engine::Ref<engine::AudioClip>& clip, bool loop) {
  if (simpleAudio) simpleAudio->Play(clip, loop, 0.0f);
}

void WoodBox::CollisionEnter(const std::string&, engine::Transform&) { _isCollisionBall = true; }

void WoodBox::CollisionExit(const std::string&, engine::Transform&) { _isCollisionBall = false; }

void WoodBox::Fields(engine::data::FieldVisitor& f) {
  ObjectCollision::Fields(f);
  f("groundAndPlatformLayers", groundAndPlatformLayers);
  f("simpleAudio", simpleAudio);
  f("move", move);
  f("drop", drop);
  f("rigidbody", rigidbody);
  f("baseForce", baseForce);
}
