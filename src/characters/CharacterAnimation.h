#pragma once
// Narrow stand-in: only what the balls call; the full class replaces it.
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"

class CharacterController;

// The ball's skeleton: a chain of random idles, and the die animation whose end
// the owner waits for.
class CharacterAnimation : public engine::Component {
  TR_COMPONENT(CharacterAnimation)

 public:
  engine::Ref<engine::SkeletonAnimation> animation;
  std::vector<std::string> idles;
  std::string dieAnim;

  void Init(CharacterController& controller);
  void TrySkin(std::string skin);
  void PlayIdle();
  void PlayDie(std::function<void()> oncomplete);
  void PlayWinAnim();
  void PlayCallAnim();

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void PlayAnim(const std::string& animName, int trackIndex, bool isLoop, std::function<void()> complete);
  void OnComplete();

  std::function<void()> _callback;
  bool _forceStay = false;
  engine::Ref<CharacterController> _controller;
};
