#pragma once
#include <functional>
#include <string>

#include "core/ObjectTrigger.h"
#include "platform/audio/AudioClip.h"
#include "platform/object/Ref.h"
#include "sound/SimpleAudio.h"

// An exit of one ball's colour (the first collisionTags entry): it opens while
// that ball is inside with its key and closes when it leaves. Derived gates
// only say how their leaves move; both moves report to the level at once, so
// the win can come before a door has finished opening.
class KeyedGate : public ObjectTrigger {
 public:
  static constexpr float MOVE_DURATION = 1.0f;
  static constexpr float CLOSE_SOUND_DELAY = 0.3f;

  engine::Ref<SimpleAudio> simpleAudio;
  engine::Ref<engine::AudioClip> open;
  engine::Ref<engine::AudioClip> close;
  engine::Ref<engine::AudioClip> setKey;

  void Fields(engine::data::FieldVisitor& f) override;

  // The gate's colour: "Red" or "Blue".
  std::string Colour() const;

  // The first opening inserts the key, then opens; later ones only open.
  void OntriggerPlaySound();

 protected:
  void TriggerEnter(const std::string& triggerTag, engine::Transform& triggerObject) override;
  void TriggerExit(const std::string& triggerTag, engine::Transform& triggerObject) override;

  // Start the leaves' move and report to the level; the callbacks run when
  // the move starts and ends, each only if given.
  virtual void OpenGate(std::function<void()> onStart, std::function<void()> onComplete) = 0;
  virtual void CloseGate(std::function<void()> onStart, std::function<void()> onComplete) = 0;

  void ReportOpen() const;
  void ReportClose() const;

  bool _isPlayKey = false;

 private:
  // Its own ball, holding its key: the only one a gate reacts to.
  bool Admits(const std::string& triggerTag) const;
};
