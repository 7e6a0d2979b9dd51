/*
 * Builds twelve ready-made particle settings and files them by name in the engine's
 * ParticlePresets. A builder starts from OneShot, Looping, another effect or, for ReviveSpawn,
 * bare defaults, and then overwrites what differs; the last assignment to a field wins. Settings
 * are returned by value, so an effect that starts from another changes only its own copy, while an
 * edit to the base effect reaches both. Fields that nobody sets keep the defaults of
 * ParticleSettings.
 */
#include "art/EffectPresets.h"

#include "platform/render/ParticlePresets.h"

namespace art {
namespace {

using engine::Color;
using engine::ColorGradient;
using engine::FloatCurve;
using engine::ParticleSettings;
using engine::ParticleSpace;
using engine::ParticleStopAction;

// These tints belong to the effects alone. kGold and kWater have namesakes in art::palette with
// other values (gold is 0xFFD34D here and 0xFFC53D there), so changing one does not change the
// other.
constexpr Color kDust = Color::Hex(0xD9C7A7);
constexpr Color kGold = Color::Hex(0xFFD34D);
constexpr Color kPaleGold = Color::Hex(0xFFF1B0);
constexpr Color kSky = Color::Hex(0x9FE8FF);
constexpr Color kWater = Color::Hex(0x7CC8F2);

// holdUntil is a fraction of the particle's life, not seconds, and has to lie between 0 and 1 to
// keep the keys in order. With 0.4, alpha stays at 1 for the first 40% of life and reaches 0 at
// its end.
ColorGradient FadeOut(float holdUntil = 0.4f) {
  return {{{0.0f, Color::White()}, {holdUntil, Color::White()}, {1.0f, Color::White().WithAlpha(0.0f)}}};
}
// Curve(0.6f, 1.5f), for example, ends at 2.5 times the value it began with.
FloatCurve Curve(float from, float to) { return {{{0.0f, from}, {1.0f, to}}}; }

// Puts the whole count into one burst at time zero, so the duration can be short. `stop` picks
// what follows: Disable keeps the object for another showing.
ParticleSettings OneShot(int count, ParticleStopAction stop) {
  ParticleSettings s;
  s.duration = 0.1f;
  s.bursts = {{0.0f, count}};
  s.stopAction = stop;
  s.colorOverLife = FadeOut();
  return s;
}

// Sets no stop action, since a looping effect does not run out by itself.
ParticleSettings Looping(float rate) {
  ParticleSettings s;
  s.looping = true;
  s.rateOverTime = rate;
  s.colorOverLife = FadeOut();
  return s;
}

ParticleSettings RunDust() {
  ParticleSettings s = OneShot(7, ParticleStopAction::Destroy);
  // World space leaves the puffs where they were born instead of carrying them along with a moving
  // emitter.
  s.simulationSpace = ParticleSpace::World;
  s.texture = "fx/puff";
  s.startLifetime = {0.35f, 0.6f}, s.startSpeed = {0.6f, 1.6f}, s.startSize = {0.25f, 0.45f};
  s.startRotation = {0.0f, 360.0f}, s.angularVelocity = {-90.0f, 90.0f};
  s.angle = 90.0f, s.spread = 120.0f, s.boxSize = {0.4f, 0.05f};
  s.gravity = {0.0f, 0.6f}, s.drag = 3.0f;
  s.startColors = {kDust, kDust.WithAlpha(0.8f)};
  s.sizeOverLife = Curve(0.6f, 1.5f);
  // Replaces the 0.4 hold from OneShot, so the puffs begin to thin at a fifth of their life while
  // they still grow.
  s.colorOverLife = FadeOut(0.2f);
  return s;
}

ParticleSettings Landing() {
  ParticleSettings s = RunDust();
  // Replaces the inherited burst rather than adding to it: 12 puffs appear, not 19.
  s.bursts = {{0.0f, 12}};
  s.startSpeed = {1.2f, 2.8f}, s.startLifetime = {0.4f, 0.7f};
  s.spread = 170.0f, s.boxSize = {0.8f, 0.05f}, s.gravity = {0.0f, -1.0f};
  return s;
}

ParticleSettings CoinCollect() {
  ParticleSettings s = OneShot(14, ParticleStopAction::Disable);
  s.texture = "fx/star";
  s.startLifetime = {0.35f, 0.7f}, s.startSpeed = {1.5f, 3.5f}, s.startSize = {0.18f, 0.34f};
  s.startRotation = {0.0f, 360.0f}, s.angularVelocity = {-240.0f, 240.0f}, s.radius = 0.2f, s.drag = 2.5f;
  s.startColors = {kGold, kPaleGold, Color::White()};
  s.sizeOverLife = Curve(1.0f, 0.2f);
  return s;
}

ParticleSettings KeyPickup() {
  ParticleSettings s = CoinCollect();
  s.bursts = {{0.0f, 18}, {0.15f, 8}};
  // The second burst comes at 0.15, past the 0.1 that OneShot set; the longer duration keeps it
  // inside the emission time.
  s.duration = 0.2f;
  s.startLifetime = {0.5f, 0.9f}, s.startSpeed = {1.0f, 3.0f}, s.startSize = {0.22f, 0.4f};
  s.gravity = {0.0f, -2.0f};
  s.startColors = {Color::White(), kPaleGold, kSky};
  return s;
}

ParticleSettings BallBurst() {
  ParticleSettings s = OneShot(26, ParticleStopAction::Disable);
  s.startLifetime = {0.5f, 0.9f}, s.startSpeed = {3.0f, 6.5f}, s.startSize = {0.16f, 0.36f};
  s.radius = 0.3f, s.gravity = {0.0f, -9.0f}, s.drag = 1.0f;
  // White and light grey keep the drops neutral, so that a red or blue tint decides their colour.
  s.startColors = {Color::White(), Color(0.85f, 0.85f, 0.85f)};
  s.sizeOverLife = Curve(1.0f, 0.35f);
  s.colorOverLife = FadeOut(0.6f);
  return s;
}

ParticleSettings ReviveSpawn() {
  ParticleSettings s;
  s.duration = 1.0f;
  // Over the 1.0 second of emission this gives about 36 particles on top of the burst of 16, some
  // 52 in all.
  s.rateOverTime = 36.0f;
  s.bursts = {{0.0f, 16}};
  s.stopAction = ParticleStopAction::Disable;
  s.texture = "fx/spark";
  s.startLifetime = {0.5f, 0.7f}, s.startSpeed = {1.2f, 2.2f}, s.startSize = {0.14f, 0.26f};
  s.angle = 90.0f, s.spread = 16.0f, s.boxSize = {1.2f, 0.1f};
  s.startColors = {kSky, Color::White(), kPaleGold};
  s.sizeOverLife = Curve(1.0f, 0.3f);
  s.colorOverLife = FadeOut(0.5f);
  return s;
}

ParticleSettings Fireworks() {
  ParticleSettings s = OneShot(44, ParticleStopAction::Destroy);
  s.texture = "fx/spark";
  s.startLifetime = {0.9f, 1.4f}, s.startSpeed = {2.5f, 4.5f}, s.startSize = {0.16f, 0.28f};
  s.gravity = {0.0f, -2.5f}, s.drag = 1.4f;
  s.startColors = {Color::Hex(0xFF5A6E), kGold, Color::Hex(0x6BE38A), Color::Hex(0x6FB6FF), Color::Hex(0xF59BFF)};
  s.sizeOverLife = Curve(1.0f, 0.4f);
  // With lives of 0.9 to 1.4 seconds, the sparks keep full alpha for about 0.5 to 0.77 seconds
  // before they fade.
  s.colorOverLife = FadeOut(0.55f);
  return s;
}

ParticleSettings Splash() {
  ParticleSettings s = OneShot(14, ParticleStopAction::Destroy);
  s.startLifetime = {0.4f, 0.7f}, s.startSpeed = {2.5f, 5.0f}, s.startSize = {0.1f, 0.22f};
  s.angle = 90.0f, s.spread = 70.0f, s.boxSize = {0.8f, 0.0f}, s.gravity = {0.0f, -12.0f};
  s.startColors = {kWater, Color::White().WithAlpha(0.9f)};
  return s;
}

ParticleSettings FanAir() {
  ParticleSettings s = Looping(14.0f);
  s.texture = "fx/streak";
  s.startLifetime = {0.8f, 1.1f}, s.startSpeed = {2.5f, 3.5f}, s.startSize = {0.3f, 0.45f};
  s.startRotation = {90.0f, 90.0f};  // the streak lies along its travel
  s.angle = 90.0f, s.spread = 6.0f, s.boxSize = {1.4f, 0.0f};
  s.startColors = {Color::White().WithAlpha(0.55f)};
  // Replaces Looping's FadeOut, with which the streaks would pop in at full strength. Here they
  // appear over the first 20% of life and vanish over the last 30%.
  s.colorOverLife = {{{0.0f, Color::Clear()}, {0.2f, Color::White()}, {0.7f, Color::White()}, {1.0f, Color::Clear()}}};
  return s;
}

ParticleSettings LaserSparks() {
  ParticleSettings s = Looping(30.0f);
  s.texture = "fx/spark";
  s.startLifetime = {0.15f, 0.35f}, s.startSpeed = {1.5f, 3.5f}, s.startSize = {0.08f, 0.16f};
  s.spread = 140.0f, s.gravity = {0.0f, -6.0f};
  s.startColors = {Color::Hex(0xFF8A5C), Color::Hex(0xFFE08A)};
  return s;
}

ParticleSettings MagnetSparkle() {
  ParticleSettings s = Looping(10.0f);
  s.texture = "fx/star";
  s.startLifetime = {0.4f, 0.7f}, s.startSpeed = {0.2f, 0.6f}, s.startSize = {0.12f, 0.2f};
  s.radius = 0.7f, s.angularVelocity = {-120.0f, 120.0f};
  s.startColors = {kGold, Color::White()};
  s.sizeOverLife = Curve(0.3f, 1.0f);
  return s;
}

ParticleSettings Trail() {
  ParticleSettings s = Looping(24.0f);
  // In local space the particles would move along with the emitter and no trail would form behind
  // it.
  s.simulationSpace = ParticleSpace::World;
  s.startLifetime = {0.3f, 0.5f}, s.startSpeed = {0.0f, 0.2f}, s.startSize = {0.12f, 0.2f};
  s.radius = 0.15f;
  s.sizeOverLife = Curve(1.0f, 0.0f);
  return s;
}

}  // namespace

// The strings are the keys by which a ParticleSystem finds its preset: a builder can be renamed
// freely, but a changed string breaks whatever names it.
void EffectPresets::Register() {
  // In this order in ParticlePresets::Names().
  const std::pair<const char*, ParticleSettings> presets[] = {
      {"RunDust", RunDust()},         {"Landing", Landing()},     {"CoinCollect", CoinCollect()},
      {"KeyPickup", KeyPickup()},     {"BallBurst", BallBurst()}, {"ReviveSpawn", ReviveSpawn()},
      {"Fireworks", Fireworks()},     {"Splash", Splash()},       {"FanAir", FanAir()},
      {"LaserSparks", LaserSparks()}, {"MagnetSparkle", MagnetSparkle()}, {"Trail", Trail()},
  };
  for (const auto& [name, settings] : presets) engine::ParticlePresets::Add(name, settings);
}

}  // namespace art
