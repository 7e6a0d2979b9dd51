/*
 * Connects particle settings with their names in data files. Fields hands every setting to the
 * visitor under its own key, and the two name tables do the same for the enum values.
 * ParticleSystem::Fields calls Fields after loading a preset, which is how single values in a file
 * override it.
 */
#include "platform/render/ParticleSettings.h"

#include <array>

namespace engine {

// A setting left out here could not be read from or written to data. The keys are part of the file
// format, so renaming one breaks existing files.
void ParticleSettings::Fields(data::FieldVisitor& f) {
  f("duration", duration);
  f("looping", looping);
  f("playOnAwake", playOnAwake);
  f("useUnscaledTime", useUnscaledTime);
  f("maxParticles", maxParticles);
  f("rateOverTime", rateOverTime);
  f("bursts", bursts);
  f("startLifetime", startLifetime);
  f("startSpeed", startSpeed);
  f("startSize", startSize);
  f("startRotation", startRotation);
  f("angularVelocity", angularVelocity);
  f("startColors", startColors);
  f("angle", angle);
  f("spread", spread);
  f("radius", radius);
  f("boxSize", boxSize);
  f("gravity", gravity);
  f("drag", drag);
  f("colorOverLife", colorOverLife);
  f("sizeOverLife", sizeOverLife);
  f("simulationSpace", simulationSpace);
  f("stopAction", stopAction);
  f("texture", texture);
}

}  // namespace engine

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ParticleSpace>::values() {
  static constexpr std::array<std::pair<int64_t, std::string_view>, 2> kNames{{
      {static_cast<int64_t>(engine::ParticleSpace::Local), "Local"},
      {static_cast<int64_t>(engine::ParticleSpace::World), "World"},
  }};
  return kNames;
}

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<engine::ParticleStopAction>::values() {
  using A = engine::ParticleStopAction;
  // The size must equal the number of entries: a larger one would add a nameless entry with value
  // 0.
  static constexpr std::array<std::pair<int64_t, std::string_view>, 3> kNames{{
      {static_cast<int64_t>(A::None), "None"},
      {static_cast<int64_t>(A::Disable), "Disable"},
      {static_cast<int64_t>(A::Destroy), "Destroy"},
  }};
  return kNames;
}
