#pragma once
#include <string>
#include <vector>

#include "ui/scenes/SkeletonViewController.h"

// One of the two balls of the menu: a random body, eye and mouth loop on
// tracks 0 to 2, or the win loops, one per track.
class BallAnimationMenu final : public SkeletonViewController {
  TR_COMPONENT(BallAnimationMenu)

 public:
  std::vector<std::string> winAnims;
  std::vector<std::string> bodies;
  std::vector<std::string> eyes;
  std::vector<std::string> mouths;

  void PlayRandomState();
  void PlayWin();
  void ApplySkin(const std::string& skin) { InitSkin(skin); }

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  // One name of the list drawn uniformly, looping on the track; nothing for an empty list.
  void PlayRandom(const std::vector<std::string>& names, int trackIndex);
};
