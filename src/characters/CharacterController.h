#pragma once
#include <functional>
#include <string>

#include "characters/CharacterAnimation.h"
#include "characters/CharacterHealthPoint.h"
#include "characters/CharacterMagnetic.h"
#include "characters/CharacterMovement.h"
#include "characters/CharacterSelected.h"
#include "level/CheckPoint.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

// The one entry point to a ball: the level controller and every level element
// talk to the ball through it, and it hands each request to the part that owns it.
class CharacterController final : public engine::Component {
  TR_COMPONENT(CharacterController)

 public:
  engine::Ref<CharacterAnimation> animation;
  engine::Ref<CharacterMovement> movement;
  engine::Ref<CharacterMagnetic> magnetic;
  engine::Ref<CharacterSelected> selected;
  engine::Ref<CharacterHealthPoint> healthPoint;

  void Jump();
  // false releases the button: the other direction, if held, stays.
  void MoveLeft(bool isMove);
  void MoveRight(bool isMove);
  void CancelAllMove();
  // Ignored while the ball is dead.
  void AddForce(engine::Vec2 force);
  engine::Vec2 GetVelocity() const;
  // Also on a dead ball (portals carry it on).
  void SetVelocity(engine::Vec2 velo);
  bool IsJumping() const;
  void SetOnWater(bool value);
  bool CollisionWithGround() const;
  void ActiveMagnetic(bool isActive);
  void OnCharacterSelected(bool select);

  void PlayIdle();
  void PlayCallAnim();
  void PlayWinAnim();
  void PlayDie(std::function<void()> complete);
  void TrySkin(std::string skinName);

  void Revive(std::function<void()> onComplete);
  // The hazard's push first, then the hit; checkPoint is where the ball comes back.
  void Damage(engine::Ref<CheckPoint> checkPoint, engine::Vec2 force, int damage);
  // The picture, the selection marker and (when hiding, or when the magnet
  // power-up runs) the magnet field.
  void HideBall(bool isHide);
  // Dead and not yet revived.
  bool IsDie() const;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;
  void Start() override;

};
