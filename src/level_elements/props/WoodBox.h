#pragma once
#include <string>

#include "core/ObjectCollision.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"
#include "sound/SimpleAudio.h"

// A wooden box the balls push. It sounds while it slides on ground and when it
// lands, and slides away under the controlled ball rolling on top of it, like
// a log under a rolling ball.
class WoodBox : public ObjectCollision {
  TR_COMPONENT(WoodBox)

 public:
  static constexpr float kSlideSpeed = 0.5f;   // horizontal speed above which it sounds sliding
  static constexpr float kGroundSkin = 0.1f;   // the ground test's depth and narrowing
  static constexpr float kOnTopHeight = 1.0f;  // how far above the box a ball counts as on top

  int groundAndPlatformLayers = engine::PhysicsLayers::GetMask({"Ground", "Platform"});
  engine::Ref<SimpleAudio> simpleAudio;
  engine::Ref<engine::AudioClip> move;  // looped while sliding on ground
  engine::Ref<engine::AudioClip> drop;  // played on landing
  engine::Ref<engine::Rigidbody2D> rigidbody;
  bool grounded = false;
  engine::Vec2 baseForce{};  // velocity given to the box under a rolling ball

  bool isMove() const { return _isMove; }
  bool isDrop() const { return _isDrop; }
  bool isCollisionBall() const { return _isCollisionBall; }

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Update() override;
  void CollisionEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
  void CollisionExit(const std::string& triggerTag, engine::Transform& triggerObject) override;

 private:
  bool GroundTest() const;
  void SlidingSound(engine::Vec2 velocity);
  void LandingSound(engine::Vec2 velocity);
  void RollOnTop();
  void PlayClip(const engine::Ref<engine::AudioClip>& clip, bool loop);

  bool _isMove = false;
  bool _isDrop = false;
  bool _isCollisionBall = false;  // one flag for every listed body
};
