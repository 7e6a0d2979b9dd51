#pragma once
#include <string>

#include "ui/scenes/SkeletonViewController.h"

// A preview ball of the skin popup: a jump, then the idle loop.
class BallAnimationInSkinPopup final : public SkeletonViewController {
  TR_COMPONENT(BallAnimationInSkinPopup)

 public:
  std::string animJump;
  std::string animIdle;

  void Play();
  using SkeletonViewController::PlayAnim;
  // Loops anim on that track.
  void PlayAnim(const std::string& anim, int trackIndex);

  void Fields(engine::data::FieldVisitor& f) override;
};
