#pragma once
#include "platform/object/Component.h"

namespace engine {

class Engine;

// Where the scene is heard from: spatial sources pan by their x offset from the
// first enabled listener, and its volume scales everything. A scene without one
// is still heard, centred, at full volume.
class AudioListener final : public Component {
  TR_COMPONENT(AudioListener)

 public:
  float volume = 1.0f;

  // The first enabled listener of the engine's scenes (kept-across-loads first), or null.
  static AudioListener* Active(Engine& engine);

  void Fields(data::FieldVisitor& f) override;
};

}  // namespace engine
