#pragma once

namespace art {

// The game's particle effects, as presets a ParticleSystem names:
//   RunDust      puffs behind a ball that starts to run (spawned through a pool, switched off once played)
//   Landing      puffs to both sides of a hard landing (likewise)
//   CoinCollect  gold sparkles of a coin taken (switched on, switches itself off)
//   KeyPickup    a star shower around a key picked up (switched on, switches itself off)
//   BallBurst    a ball bursting into drops; tint it red or blue (switched on, off)
//   ReviveSpawn  a rising ring of light while a ball comes back (switched on, off)
//   Fireworks    one firework burst of many colours (spawned, destroys itself)
//   Splash, FanAir, LaserSparks, MagnetSparkle, Trail: smaller level effects
//   (FanAir, LaserSparks, MagnetSparkle and Trail loop until stopped).
// Their textures are the art library's fx/ pictures.
class EffectPresets {
 public:
  // Adds them to the engine's ParticlePresets. Safe to call again.
  static void Register();
};

}  // namespace art
