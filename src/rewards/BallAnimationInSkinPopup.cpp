/*
 * Plays preview animations on a skeleton; Play does nothing when there is none.
 */
#include "rewards/BallAnimationInSkinPopup.h"

void BallAnimationInSkinPopup::Fields(engine::data::FieldVisitor& f) {
  SkeletonViewController::Fields(f);
  f("animJump", animJump);
  f("animIdle", animIdle);
}

void BallAnimationInSkinPopup::Play() {
  if (!skeleton) return;
  skeleton->SetAnimation(0, animJump, false);
  // Queued behind the jump, so the loop starts only after it.
  skeleton->AddAnimation(0, animIdle, true);
}

void BallAnimationInSkinPopup::PlayAnim(const std::string& anim, int trackIndex) {
  SkeletonViewController::PlayAnim(anim, trackIndex, true);
}
