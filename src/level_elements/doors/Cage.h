#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ObjectTrigger.h"
#include "platform/audio/AudioClip.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Sequence.h"
#include "sound/SimpleAudio.h"

// One exit for both balls. Each keyed ball inside counts its colour as open
// and flies its key into the cage's lock; with both inside together the door
// lifts and stays up for the rest of the level.
class Cage : public ObjectTrigger {
  TR_COMPONENT(Cage)

 public:
  static constexpr float KEY_FLY_DURATION = 0.75f;
  static constexpr float KEY_START_SCALE = 2.0f;
  static constexpr float DOOR_DURATION = 1.0f;

  engine::Ref<SimpleAudio> simpleAudio;
  engine::Ref<engine::AudioClip> open;
  engine::Ref<engine::AudioClip> setKey;
  engine::Ref<engine::Transform> gate;
  float openY = 0.0f;
  engine::Ref<engine::GameObject> redKeyObj;
  engine::Ref<engine::GameObject> blueKeyObj;
  engine::Ref<engine::SkeletonAnimation> skeletonRed;
  engine::Ref<engine::SkeletonAnimation> skeletonBlue;
  std::string trySkinName;

  // Dresses the captives in trySkinName ("_1" red, "_2" blue).
  void OnValueChange();
  // For the level editor: the skins of the red captive's data, cut at their
  // first "_", without the first "default".
  std::vector<std::string> GetAllSkinName() const;
  // Each colour's key sound is heard at most once per level.
  void PlayKeySound(const std::string& characterTag);

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
  void TriggerExit(const std::string& triggerTag, engine::Transform& triggerObject) override;

  void OpenGate(std::function<void()> onStart, std::function<void()> onComplete);

 private:
  // The colour's keyed ball came in: fly its key from the interface into the lock.
  void InsertKey(const std::string& colour, const engine::Ref<engine::GameObject>& keyObj,
                 const engine::Ref<engine::GameObject>& collectedKey, bool& isOpen, engine::Sequence& flight);
  void RemoveKey(const std::string& colour, const engine::Ref<engine::GameObject>& keyObj, bool& isOpen);

  bool _isPlayRedKey = false;
  bool _isPlayBlueKey = false;
  bool _isRedOpen = false;
  bool _isBlueOpen = false;
};
