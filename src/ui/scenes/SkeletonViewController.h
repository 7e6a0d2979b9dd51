#pragma once
#include <functional>
#include <string>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonGraphic.h"

// A thin handle on an interface skeleton: plays animations on its tracks and
// re-dresses it in another skin.
class SkeletonViewController : public engine::Component {
  TR_COMPONENT(SkeletonViewController)

 public:
  using Action = std::function<void()>;

  // Found on the same object when it wakes.
  engine::Ref<engine::SkeletonGraphic> skeleton;

  // complete (if given) runs at every completion report of that entry.
  void PlayAnim(const std::string& animName, int trackIndex, bool isLoop, Action complete = {});
  // Replaces what the view showed: a fresh skeleton and animation state.
  void InitSkin(const std::string& skinName);

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;
};
