#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

class CharacterController;

// The ball's skeleton: its skin, a chain of random idles, the call and win
// poses, and the die animation whose end the owner waits for.
class CharacterAnimation final : public engine::Component {
  TR_COMPONENT(CharacterAnimation)

 public:
  // Held upright while a win or call pose plays.
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::SkeletonAnimation> animation;
  std::vector<std::string> idles;
  // One per track, looping.
  std::vector<std::string> callAnims;
  std::vector<std::string> winAnims;
  std::string dieAnim;

  void Init(CharacterController& controller);
  // Red wears skin + "_1", blue skin + "_2"; Included skins also loop their showcase on track 3.
  void TrySkin(std::string skin);
  void PlayIdle();
  void PlayDie(std::function<void()> oncomplete);
  void PlayWinAnim();
  void PlayCallAnim();

  bool forceStay() const { return _forceStay; }

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void PlayAnim(const std::string& animName, int trackIndex, bool isLoop, std::function<void()> complete);
  void OnComplete();

  std::function<void()> _callback;
  uint64_t _callbackSets = 0;  // PlayAnim calls: tells OnComplete whether its callback was replaced
  bool _forceStay = false;
  engine::Ref<CharacterController> _controller;
};
