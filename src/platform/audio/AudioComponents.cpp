/*
 * Adds the audio component types to the global registry.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
  // The registry is process-wide, so this does not depend on any Engine instance.
  auto& registry = data::ComponentRegistry::Global();
  registry.Register<AudioSource>();
  registry.Register<AudioListener>();
}

}  // namespace engine
