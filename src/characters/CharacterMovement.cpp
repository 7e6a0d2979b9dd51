/*
 * Turns the steered direction and the jump into a body velocity, and derives the ball's effects
 * from the same state. Each Update runs the ground test, computes and writes the velocity, then
 * updates the spin and the run dust, which read the direction and velocity just settled. The input
 * methods only set the direction or change the body's velocity; the next Update picks that up by
 * reading the body back. Landing and dust also depend on the grounded and water flags.
 */
#include "characters/CharacterMovement.h"

#include <cmath>

#include "characters/CharacterController.h"
#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tasks/TaskWait.h"
#include "player/Config.h"
#include "sound/SimpleAudio.h"

namespace {

// The ground test: a box as wide as the ball less this, swept this far down,
// so a wall touching only the ball's side is not ground.
constexpr float kGroundBoxInset = 0.1f;
constexpr float kGroundCastDistance = 0.1f;
// Effects sit at the ball's bottom; the dust a little behind it.
constexpr float kBottomOffset = -0.65f;
constexpr float kDustBehind = 0.5f;
constexpr float kSpinSeconds = 0.5f;

}  // namespace

void CharacterMovement::Init(CharacterController& controller) {
  _controller = engine::Ref<CharacterController>(&controller);
  // Replaces whatever limit the field held before, so a value loaded earlier from data does not
  // survive Init.
  moveMaxSpeed = static_cast<float>(Config::BALL_MAX_MOVE_SPEED);
}

void CharacterMovement::Awake() {
  // A body already assigned is kept; otherwise the one on this object is used.
  if (!rigidbody2D) rigidbody2D = GetComponent<engine::Rigidbody2D>();
  _collider = GetComponent<engine::CircleCollider2D>();
}

void CharacterMovement::EndMove(MoveDirection keep) {
  // EndMoveLeft passes Right: if Right has taken over in the meantime it stays, while Left becomes
  // None.
  if (moveDirection != keep) moveDirection = MoveDirection::None;
}

engine::Task CharacterMovement::Jump() {
  if (IsJumping() || !rigidbody2D) co_return;
  // Vertical speed is replaced, not added to, so each jump leaves at jumpSpeed whatever the body
  // was doing; horizontal speed carries over.
  rigidbody2D->SetVelocity({rigidbody2D->velocity().x, jumpSpeed});
  PlayOnce(jumpSound);
  co_await engine::WaitUntil([this] { return _isGrounded; });
  _velocity.y = 0.0f;
}

void CharacterMovement::AddForce(engine::Vec2 force) {
  if (rigidbody2D) rigidbody2D->SetVelocity(rigidbody2D->velocity() + force);
}

void CharacterMovement::SetVelocity(engine::Vec2 velo) {
  if (rigidbody2D) rigidbody2D->SetVelocity(velo);
}

void CharacterMovement::HideBall(bool isHide) {
  if (icon) icon->gameObject().SetActive(!isHide);
}

void CharacterMovement::Update() {
  // Must precede ComputeVelocity: the landing check needs the fall speed kept from the previous
  // frame, and the read-back would replace it with the speed left after contact.
  UpdateJumpState();
  ComputeVelocity(engine().time().deltaTime());
  UpdateRoll();
  UpdateRunEffect();
}

void CharacterMovement::UpdateJumpState() {
  const bool grounded = GroundTest();
  // Only the change from air to ground counts, so a resting ball stays quiet. A fall at -15 plays
  // the landing, one at -8 does not.
  if (grounded && !_isGrounded && _velocity.y < kHardLandingSpeed && !_isWater) PlayLanding();
  _isGrounded = grounded;
}

bool CharacterMovement::GroundTest() const {
  if (!_collider) return false;
  const engine::Bounds2D bounds = _collider->bounds();
  // Takes 0.05 off each side of the box; the height stays full, so the sweep starts level with the
  // ball's bottom.
  const engine::Vec2 size{bounds.size.x - kGroundBoxInset, bounds.size.y};
  return static_cast<bool>(engine::Physics(engine()).BoxCast(bounds.center, size, 0.0f, {0.0f, -1.0f},
                                                             kGroundCastDistance, groundAndPlatformLayers));
}

void CharacterMovement::ComputeVelocity(float dt) {
  if (!rigidbody2D) return;
  _velocity = rigidbody2D->velocity();
  _velocity.x = Horizontal(_velocity.x, dt);
  _velocity.y = Vertical(_velocity.y, dt);
  rigidbody2D->SetVelocity(_velocity);
}

// Steering accelerates towards the held side and clamps at once: with a limit of 10, a push to 14
// is cut to 10 in that frame if the ball is steered the same way. Against the motion, the same
// acceleration first slows the ball, then turns it. With no direction held, it brakes.
float CharacterMovement::Horizontal(float vx, float dt) const {
  switch (moveDirection) {
    case MoveDirection::Left:
      vx -= moveSpeedIncrease * dt;
      return vx <= -moveMaxSpeed ? -moveMaxSpeed : vx;
    case MoveDirection::Right:
      vx += moveSpeedIncrease * dt;
      return vx >= moveMaxSpeed ? moveMaxSpeed : vx;
    case MoveDirection::None:
      break;
  }
  // Brake towards rest without passing it.
  if (vx < 0.0f) return std::fmin(vx + moveSpeedDecrease * dt, 0.0f);
  if (vx > 0.0f) return std::fmax(vx - moveSpeedDecrease * dt, 0.0f);
  return vx;
}

float CharacterMovement::Vertical(float vy, float dt) const {
  // Rising and falling have separate gravities, and zero speed counts as falling. With the
  // defaults, a jump at 22 against 35 peaks after about 0.63 s, near 6.9 units up.
  const float gravity = vy > 0.0f ? jumpSpeedUp : jumpSpeedDown;
  vy -= gravity * dt;
  if (vy > jumpSpeedRange.y) vy = jumpSpeedRange.y;
  if (vy < jumpSpeedRange.x) vy = jumpSpeedRange.x;
  return vy;
}

void CharacterMovement::UpdateRoll() {
  if (!icon) return;
  if (moveDirection == MoveDirection::None) {
    // Only the spins turn the icon, so the tweens need stopping once, not every idle frame.
    if (_roll == MoveDirection::None) return;
    _roll = MoveDirection::None;
    engine().tweens().Kill(*icon);
  } else if (_roll != moveDirection) {
    // The earlier spin is left running: both stop together once no direction is held.
    _roll = moveDirection;
    StartSpin(moveDirection);
  }
}

void CharacterMovement::StartSpin(MoveDirection direction) {
  const float turn = direction == MoveDirection::Left ? 360.0f : -360.0f;
  // One full turn each half second, linear so that the joins between loops do not show, and
  // incremental so that each turn continues from the last.
  engine()
      .tweens()
      .LocalRotate(*icon, turn, kSpinSeconds, engine::RotateMode::LocalAxisAdd)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental);
}

void CharacterMovement::UpdateRunEffect() {
  const float vx = _velocity.x;
  // Dropping below the threshold rearms the dust. Until then the stored direction blocks it,
  // giving one puff per run instead of one per frame.
  if (std::fabs(vx) < kRunEffectSpeed) _moveEffect = MoveDirection::None;
  if (_moveEffect != MoveDirection::None) return;
  if (vx >= kRunEffectSpeed && moveDirection == MoveDirection::Right) ShowRunEffect(MoveDirection::Right);
  if (vx <= -kRunEffectSpeed && moveDirection == MoveDirection::Left) ShowRunEffect(MoveDirection::Left);
}

void CharacterMovement::ShowRunEffect(MoveDirection direction) {
  // Recorded even when no dust is spawned, so a run begun in the air or in water does not puff
  // later at touchdown.
  _moveEffect = direction;
  if (!_isGrounded || _isWater) return;
  if (direction == MoveDirection::Right)
    Spawn(moveRightEffect, {-kDustBehind, kBottomOffset, 0.0f});
  else
    Spawn(moveLeftEffect, {kDustBehind, kBottomOffset, 0.0f});
}

void CharacterMovement::PlayLanding() {
  Spawn(landedEffect, {0.0f, kBottomOffset, 0.0f});
  PlayOnce(landedSound);
}

void CharacterMovement::Spawn(const engine::Ref<engine::Object>& effect, engine::Vec3 offset) {
  _effects.Spawn(effect, scene(), transform().position() + offset);
}

void CharacterMovement::PlayOnce(const engine::Ref<engine::AudioClip>& clip) {
  if (simpleAudio) simpleAudio->Play(clip, false, 0.0f);
}

void CharacterMovement::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // A count rather than a flag, because the ball can touch two ground colliders at a seam: leaving
  // one takes 2 to 1, and it still counts as in contact.
  if (collision.collider.gameObject().layer == engine::PhysicsLayers::kGround) ++_countGroundCollision;
}

void CharacterMovement::OnCollisionExit2D(const engine::Collision2D& collision) {
  if (collision.collider.gameObject().layer == engine::PhysicsLayers::kGround) --_countGroundCollision;
}

void CharacterMovement::Fields(engine::data::FieldVisitor& f) {
  f("rigidbody2D", rigidbody2D);
  f("icon", icon);
  f("moveDirection", moveDirection);
  f("groundAndPlatformLayers", groundAndPlatformLayers);
  f("moveMaxSpeed", moveMaxSpeed);
  f("moveSpeedIncrease", moveSpeedIncrease);
  f("moveSpeedDecrease", moveSpeedDecrease);
  f("jumpSpeed", jumpSpeed);
  f("jumpSpeedUp", jumpSpeedUp);
  f("jumpSpeedDown", jumpSpeedDown);
  f("jumpSpeedRange", jumpSpeedRange);
  f("landedEffect", landedEffect);
  f("moveLeftEffect", moveLeftEffect);
  f("moveRightEffect", moveRightEffect);
  f("simpleAudio", simpleAudio);
  f("jumpSound", jumpSound);
  f("landedSound", landedSound);
}
