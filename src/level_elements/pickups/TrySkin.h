#pragma once
#include <string>
#include <vector>

#include "core/ObjectTrigger.h"
#include "platform/object/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "sound/SimpleAudio.h"

// A skin to try for the rest of the level, shown on a pair of balls. Chosen
// at level start among the skins the player has not unlocked (any skin when
// all are); both balls wear it once taken. A declined ad leaves it in place.
class TrySkin : public ObjectTrigger {
  TR_COMPONENT(TrySkin)

 public:
  std::string trySkinName;
  engine::Ref<SimpleAudio> audio;
  engine::Ref<engine::SkeletonAnimation> skeletonRed;
  engine::Ref<engine::SkeletonAnimation> skeletonBlue;
  bool adsItem = true;

  void ActiveSkin();
  // Dresses the views in trySkinName ("_1" red, "_2" blue).
  void OnValueChange();
  // The skins of the red view's data cut at their first "_" (each twice),
  // without the first "default" and the first "0".
  std::vector<std::string> GetAllSkinName() const;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;

 private:
  void ChooseSkin();
  void Take();
};
