#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/ColorGradient.h"
#include "platform/render/FloatCurve.h"
#include "platform/render/TextureRef.h"

namespace engine {

// Local: particles move with the system's transform. World: once born they
// stay where they are in the world (dust left behind a rolling ball).
enum class ParticleSpace { Local, World };

// What happens when a one-shot system has emitted everything and the last
// particle has died: nothing, the object switches itself off (an effect that is
// switched on again to replay), or the object is destroyed (a spawned effect).
enum class ParticleStopAction { None, Disable, Destroy };

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle
  int count = 10;
  void Fields(data::FieldVisitor& f) {
    f("time", time);
    f("count", count);
  }
};

// Everything that shapes an effect: a preset is one of these. Ranges are
// (min, max), each particle draws uniformly between them. Units: seconds,
// world units (local ones for a Local system), degrees.
struct ParticleSettings {
  float duration = 1.0f;  // one cycle of emission
  bool looping = false;
  bool playOnAwake = true;  // also replays whenever the object is switched on
  bool useUnscaledTime = false;
  int maxParticles = 200;
  float rateOverTime = 0.0f;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;  // put in time order when they run

  Vec2 startLifetime{1.0f, 1.0f};
  Vec2 startSpeed{1.0f, 2.0f};
  Vec2 startSize{0.2f, 0.2f};
  Vec2 startRotation{0.0f, 0.0f};
  Vec2 angularVelocity{0.0f, 0.0f};
  std::vector<Color> startColors;  // each particle picks one; none: white

  float angle = 90.0f;    // direction of travel, 90 = up
  float spread = 360.0f;  // width of the cone around angle
  float radius = 0.0f;    // born inside this circle...
  Vec2 boxSize{0.0f, 0.0f};  // ...or this box, when it is not zero

  Vec2 gravity{0.0f, 0.0f};  // units per second squared
  float drag = 0.0f;         // fraction of the speed lost per second
  ColorGradient colorOverLife;
  FloatCurve sizeOverLife;

  ParticleSpace simulationSpace = ParticleSpace::Local;
  ParticleStopAction stopAction = ParticleStopAction::None;
  TextureRef texture{"fx/dot"};  // empty or unknown: flat squares

  void Fields(data::FieldVisitor& f);
};

}  // namespace engine

template <>
struct engine::data::EnumNames<engine::ParticleSpace> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
template <>
struct engine::data::EnumNames<engine::ParticleStopAction> {
  static std::span<const std::pair<int64_t, std::string_view>> values();
};
