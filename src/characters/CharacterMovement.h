#pragma once
#include "characters/MoveDirection.h"
#include "level/EffectPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tasks/Task.h"

class CharacterController;
class SimpleAudio;

// A ball's motion. Once per rendered frame it reads the body's velocity back
// (so springs, fans and contacts of the last step count), accelerates or brakes
// it horizontally, applies its own gravity (the body's gravity scale is 0),
// clamps the vertical speed and writes it back. Also the ground test, the jump,
// and the roll spin, run dust and landing effects.
class CharacterMovement : public engine::Component, public engine::ContactListener {
  TR_COMPONENT(CharacterMovement)

 public:
  // Below this vertical speed (units/s) a touchdown counts as a hard landing.
  static constexpr float kHardLandingSpeed = -10.0f;
  // Horizontal speed (units/s) at which the run-start dust shows.
  static constexpr float kRunEffectSpeed = 3.0f;

  engine::Ref<engine::Rigidbody2D> rigidbody2D;
  engine::Ref<engine::Transform> icon;
  MoveDirection moveDirection = MoveDirection::None;
  int groundAndPlatformLayers = engine::PhysicsLayers::GetMask({"Ground", "Platform"});
  float moveMaxSpeed = 10.0f;
  float moveSpeedIncrease = 30.0f;
  float moveSpeedDecrease = 30.0f;
  float jumpSpeed = 22.0f;
  float jumpSpeedUp = 35.0f;
  float jumpSpeedDown = 40.0f;
  // x: the fastest fall, y: the fastest rise. A level's ball sets its own.
  engine::Vec2 jumpSpeedRange{-25.0f, 22.0f};
  engine::Ref<engine::Object> landedEffect;
  engine::Ref<engine::Object> moveLeftEffect;
  engine::Ref<engine::Object> moveRightEffect;
  engine::Ref<SimpleAudio> simpleAudio;
  engine::Ref<engine::AudioClip> jumpSound;
  engine::Ref<engine::AudioClip> landedSound;

  // Called by the owner when it is created; loads the speed limit from Config.
  void Init(CharacterController& controller);

  void MoveLeft() { moveDirection = MoveDirection::Left; }
  void MoveRight() { moveDirection = MoveDirection::Right; }
  // Releasing one button never cancels the other direction.
  void EndMoveLeft() { EndMove(MoveDirection::Right); }
  void EndMoveRight() { EndMove(MoveDirection::Left); }

  // Fire-and-forget; refused in the air (no buffering, no coyote time).
  engine::Task Jump();
  bool IsJumping() const { return !_isGrounded && !_isWater; }
  // An instant change of velocity, not a physical force.
  void AddForce(engine::Vec2 force);
  void SetVelocity(engine::Vec2 velo);
  // The velocity computed in this frame's update.
  engine::Vec2 GetVelocity() const { return _velocity; }
  void SetOnWater(bool value) { _isWater = value; }
  bool IsCollisionWithGround() const { return _countGroundCollision > 0; }
  void HideBall(bool isHide);

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

  void EndMove(MoveDirection keep);
  void UpdateJumpState();
  bool GroundTest() const;
  void ComputeVelocity(float dt);
  float Horizontal(float vx, float dt) const;
  float Vertical(float vy, float dt) const;
  void UpdateRoll();
  void StartSpin(MoveDirection direction);
  void UpdateRunEffect();
  void ShowRunEffect(MoveDirection direction);
  void PlayLanding();
  void Spawn(const engine::Ref<engine::Object>& effect, engine::Vec3 offset);
  void PlayOnce(const engine::Ref<engine::AudioClip>& clip);

  engine::Vec2 _velocity{};
  bool _isGrounded = false;
  bool _isWater = false;
  MoveDirection _moveEffect = MoveDirection::None;
  EffectPool _effects;  // the dust and landing puffs, reused once played
  engine::Ref<CharacterController> _controller;
  MoveDirection _roll = MoveDirection::None;
  int32_t _countGroundCollision = 0;
  engine::Ref<engine::CircleCollider2D> _collider;  // the ground test's shape, found in Awake
};
