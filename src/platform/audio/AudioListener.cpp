/*
 * Finds the listener that is in effect and exposes its volume as a data field.
 */
#include "platform/audio/AudioListener.h"

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"

namespace engine {

AudioListener* AudioListener::Active(Engine& engine) {
  AudioListener* found = nullptr;
  engine.scenes().ForEachScene([&found](Scene& scene) {
    // The scene walk continues after a match, so later scenes must not replace it.
    if (found) return;
    for (AudioListener* l : scene.FindObjectsOfType<AudioListener>())
      if (l->isActiveAndEnabled()) {
        found = l;
        return;
      }
  });
  return found;
}

void AudioListener::Fields(data::FieldVisitor& f) { f("volume", volume); }

}  // namespace engine
