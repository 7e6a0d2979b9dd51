/*
 * Forwards requests for a ball to the part that owns them and adds the few rules that span several
 * parts, such as no pushes on a dead ball. Awake gives the parts a reference to this controller
 * before Start sets off the idle animation. Parts are optional: a call for a missing one does
 * nothing, and a query answers false or a zero velocity.
 */
#include "characters/CharacterController.h"

#include "platform/data/FieldVisitor.h"
#include "player/MagneticController.h"

void CharacterController::Awake() {
  if (animation) animation->Init(*this);
  if (magnetic) magnetic->Init(*this);
  if (selected) selected->Init(*this);
  if (healthPoint) healthPoint->Init(*this);
  if (movement) movement->Init(*this);
}

void CharacterController::Start() { PlayIdle(); }

void CharacterController::Jump() {
  if (movement) movement->Jump();
}

void CharacterController::MoveLeft(bool isMove) {
  if (!movement) return;
  if (isMove)
    movement->MoveLeft();
  else
    movement->EndMoveLeft();
}

void CharacterController::MoveRight(bool isMove) {
  if (!movement) return;
  if (isMove)
    movement->MoveRight();
  else
    movement->EndMoveRight();
}

void CharacterController::CancelAllMove() {
  if (!movement) return;
  movement->EndMoveLeft();
  movement->EndMoveRight();
}

void CharacterController::AddForce(engine::Vec2 force) {
  if (movement && !IsDie()) movement->AddForce(force);
}

engine::Vec2 CharacterController::GetVelocity() const { return movement ? movement->GetVelocity() : engine::Vec2{}; }

void CharacterController::SetVelocity(engine::Vec2 velo) {
  if (movement) movement->SetVelocity(velo);
}

bool CharacterController::IsJumping() const { return movement && movement->IsJumping(); }

void CharacterController::SetOnWater(bool value) {
  if (movement) movement->SetOnWater(value);
}

bool CharacterController::CollisionWithGround() const { return movement && movement->IsCollisionWithGround(); }

void CharacterController::ActiveMagnetic(bool isActive) {
  if (magnetic) magnetic->ActiveMagnetic(isActive);
}

void CharacterController::OnCharacterSelected(bool select) {
  if (!selected) return;
  if (select)
    selected->OnCharacterSelected();
  else
    selected->OnCharacterUnSelected();
}

void CharacterController::PlayIdle() {
  if (animation) animation->PlayIdle();
}

// The ball is held upright from here until PlayIdle or PlayDie lifts the hold.
void CharacterController::PlayCallAnim() {
  if (animation) animation->PlayCallAnim();
}

void CharacterController::PlayWinAnim() {
  if (animation) animation->PlayWinAnim();
}

// The animation part keeps a single callback, so this one replaces the idle chain's, and idling
// stops until PlayIdle is called. Without an animation part `complete` is never called.
void CharacterController::PlayDie(std::function<void()> complete) {
  if (animation) animation->PlayDie(std::move(complete));
}

// Takes the bare skin name: the animation part appends "_2" for a ball tagged Blue and "_1"
// otherwise.
void CharacterController::TrySkin(std::string skinName) {
  if (animation) animation->TrySkin(std::move(skinName));
}

void CharacterController::Revive(std::function<void()> onComplete) {
  if (healthPoint) healthPoint->Revive(std::move(onComplete));
}

void CharacterController::Damage(engine::Ref<CheckPoint> checkPoint, engine::Vec2 force, int damage) {
  // AddForce ignores a dead ball, so after a fatal hit the push would be lost.
  AddForce(force);
  if (healthPoint) healthPoint->Damage(checkPoint, damage);
}

void CharacterController::HideBall(bool isHide) {
  if (movement) movement->HideBall(isHide);
  // Showing the ball turns the field on only while the power-up still runs, so a ball that comes
  // back after it has ended gets none.
  if (isHide) {
    ActiveMagnetic(false);
  } else if (const MagneticController* magnet = MagneticController::Instance(); magnet && magnet->IsActiveMagnetic()) {
    ActiveMagnetic(true);
  }
  if (selected) selected->HideBall(isHide);
}

bool CharacterController::IsDie() const { return healthPoint && healthPoint->IsDie(); }

void CharacterController::Fields(engine::data::FieldVisitor& f) {
  f("animation", animation);
  f("movement", movement);
  f("magnetic", magnetic);
  f("selected", selected);
  f("healthPoint", healthPoint);
}
