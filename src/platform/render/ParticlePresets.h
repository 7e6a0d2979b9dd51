#pragma once
#include <span>
#include <string_view>

#include "platform/render/ParticleSettings.h"

namespace engine {

// The game's effects as named settings, for ParticleSystem::preset:
//   RunDust      puffs behind a ball that starts to run (spawned, destroys itself)
//   Landing      puffs to both sides of a hard landing (spawned, destroys itself)
//   CoinCollect  gold sparkles of a coin taken (switched on, switches itself off)
//   KeyPickup    a star shower around a key picked up (switched on, switches itself off)
//   BallBurst    a ball bursting into drops; tint it red or blue (switched on, off)
//   ReviveSpawn  a rising ring of light while a ball comes back (switched on, off)
//   Fireworks    one firework burst of many colours (spawned, destroys itself)
//   Splash, FanAir, LaserSparks, MagnetSparkle, Trail: smaller level effects
//   (FanAir, LaserSparks, MagnetSparkle and Trail loop until stopped).
class ParticlePresets {
 public:
  // Null for an unknown name.
  static const ParticleSettings* Find(std::string_view name);
  static std::span<const std::string_view> Names();
};

}  // namespace engine
