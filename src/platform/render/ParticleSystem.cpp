/*
 * Runs an effect in two halves. Advance, called by Update, logs the step, ages and removes
 * particles, then lets RunCycle spawn new ones; CatchUp later replays the logged steps to move
 * them, and Emit draws them as quads. emitting_ says the cycle still spawns, while playing_
 * outlasts it until the particles are gone and Finish runs. Emit does not call CatchUp itself, so
 * PrepareToDraw has to come first.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/Affine2D.h"
#include "platform/render/ParticlePresets.h"

namespace engine {
namespace {

float Between(Random& random, Vec2 range) { return random.Range(range.x, range.y); }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool Earlier(const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; }

}  // namespace

void ParticleSystem::Fields(data::FieldVisitor& f) {
  Renderer2D::Fields(f);
  f("preset", preset);
  // Loaded as soon as it is read, so the settings that follow override it.
  if (preset != appliedPreset_) ApplyPreset(preset);
  settings.Fields(f);
  f("screenSpace", screenSpace);
  Reserve();  // at load, so an effect first switched on mid-level grows nothing
}

bool ParticleSystem::ApplyPreset(const std::string& name) {
  const ParticleSettings* found = ParticlePresets::Find(name);
  if (!found) return false;
  settings = *found;
  preset = appliedPreset_ = name;
  return true;
}

void ParticleSystem::OnEnable() {
  if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  playing_ = emitting_ = false;
}

void ParticleSystem::Update() {
  if (!playing_) return;
  const Time& time = engine().time();
  Advance(settings.useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

void ParticleSystem::Play() {
  Reserve();
  random_.Seed(engine().random().NextU32());
  time_ = 0.0f;
  rateCarry_ = 0.0f;
  burstsDone_ = 0;
  playing_ = emitting_ = true;
}

// Room at once for as many particles as the settings can have alive together
// (the cap, or fewer: what a cycle emits, times the cycles a particle outlives),
// so a playing system never grows its list.
void ParticleSystem::Reserve() {
  const ParticleSettings& s = settings;
  const float duration = std::max(s.duration, 1e-3f);
  float perCycle = std::max(s.rateOverTime, 0.0f) * duration;
  for (const ParticleBurst& burst : s.bursts) perCycle += static_cast<float>(std::max(burst.count, 0));
  const float lifetime = std::max(s.startLifetime.x, s.startLifetime.y);
  // For example, a looping system with duration 1, rate 10 and lifetime 2.5 has 10 per cycle times
  // ceil(2.5) + 1 = 4 cycles, plus 1: room for 41 under a cap of 200.
  const float cycles = s.looping ? std::ceil(lifetime / duration) + 1.0f : 1.0f;
  const float peak = std::min(static_cast<float>(std::max(s.maxParticles, 0)), perCycle * cycles + 1.0f);
  particles_.reserve(static_cast<size_t>(peak));
}

void ParticleSystem::Stop(bool clear) {
  // playing_ is left alone, so in a playing system the next Advance that finds no particles left
  // calls Finish.
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::EmitParticles(int count) {
  Reserve();
  for (int i = 0; i < count; ++i) Spawn();
  // Lets Advance age these even when no cycle runs; once they have died, Finish follows as after a
  // normal run.
  if (count > 0) playing_ = true;
}

void ParticleSystem::Advance(float dt) {
  if (!playing_ || dt < 0.0f) return;
  // The oldest particle's motion lags most; its step must stay in the log.
  if (!particles_.empty() && steps_ - particles_.front().movedThrough >= kStepLog) CatchUp();
  stepLog_[steps_ % kStepLog] = dt;
  ++steps_;
  // Ageing comes before spawning: the dead free their places under maxParticles, and newborns
  // start at age 0.
  for (Particle& p : particles_) p.age += dt;
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) RunCycle(dt);
  if (!emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::RunCycle(float dt) {
  // Bursts fire in time order; data files usually list them so already.
  if (!std::is_sorted(settings.bursts.begin(), settings.bursts.end(), Earlier))
    std::stable_sort(settings.bursts.begin(), settings.bursts.end(), Earlier);
  const std::vector<ParticleBurst>& bursts = settings.bursts;
  const float duration = std::max(settings.duration, 1e-3f);
  time_ += dt;
  // Capped at one cycle's worth, so a long frame cannot release a flood. The fraction carries
  // over: rate 30 with dt 0.05 gives 1.5, one particle now and 0.5 kept.
  rateCarry_ += std::max(settings.rateOverTime, 0.0f) * std::min(dt, duration);
  // One step may cross several cycle ends. In a looping system with duration 1 and time_ at 1.25,
  // bursts up to 1 fire, time_ drops to 0.25 and the new cycle's bursts up to 0.25 fire.
  while (true) {
    const float cycleTime = std::min(time_, duration);
    for (; burstsDone_ < bursts.size() && bursts[burstsDone_].time <= cycleTime; ++burstsDone_)
      for (int i = 0; i < bursts[burstsDone_].count; ++i) Spawn();
    if (time_ < duration) break;
    if (!settings.looping) {
      emitting_ = false;
      break;
    }
    time_ -= duration;
    burstsDone_ = 0;
  }
  for (; rateCarry_ >= 1.0f; rateCarry_ -= 1.0f) Spawn();
}

void ParticleSystem::Spawn() {
  const ParticleSettings& s = settings;
  // A particle over the cap is dropped, not postponed, and uses up no random draws.
  if (static_cast<int>(particles_.size()) >= s.maxParticles) return;
  Particle p;
  const float heading = (s.angle + random_.Range(-0.5f, 0.5f) * s.spread) * Mathf::Deg2Rad;
  const Vec2 direction{std::cos(heading), std::sin(heading)};
  Vec2 offset;
  if (s.boxSize.x != 0.0f || s.boxSize.y != 0.0f) {
    offset = {random_.Range(-0.5f, 0.5f) * s.boxSize.x, random_.Range(-0.5f, 0.5f) * s.boxSize.y};
  } else if (s.radius > 0.0f) {
    // The square root spreads births evenly over the area: with radius 2, a draw of 0.25 gives r =
    // 1, the circle holding a quarter of it.
    const float a = random_.Range(0.0f, 2.0f * Mathf::PI), r = s.radius * std::sqrt(random_.value());
    offset = {std::cos(a) * r, std::sin(a) * r};
  }
  p.velocity = direction * Between(random_, s.startSpeed);
  // Kept above zero because Emit divides by it.
  p.lifetime = std::max(Between(random_, s.startLifetime), 1e-3f);
  p.size = Between(random_, s.startSize);
  p.rotation = Between(random_, s.startRotation);
  p.angularVelocity = Between(random_, s.angularVelocity);
  if (!s.startColors.empty()) p.color = s.startColors[static_cast<size_t>(random_.Range(0, static_cast<int>(s.startColors.size())))];
  p.position = offset;
  p.movedThrough = steps_;  // born after this step's motion
  if (s.simulationSpace == ParticleSpace::World) {
    const Affine2D place = Affine2D::Of(transform());
    p.position = place.Apply(offset);
    p.velocity = place.ApplyVector(p.velocity);
  }
  particles_.push_back(p);
}

const std::vector<ParticleSystem::Particle>& ParticleSystem::particles() const {
  CatchUp();
  return particles_;
}

// The same arithmetic, in the same order, as moving every particle at every step.
void ParticleSystem::CatchUp() const {
  for (Particle& p : particles_) {
    for (; p.movedThrough < steps_; ++p.movedThrough) {
      const float dt = stepLog_[p.movedThrough % kStepLog];
      // Clamped so strong drag stops a particle instead of reversing it: drag 5 over 0.3 s gives
      // -0.5, taken as 0.
      const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
      p.velocity = (p.velocity + settings.gravity * dt) * keep;
      p.position += p.velocity * dt;
      p.rotation += p.angularVelocity * dt;
    }
  }
}

void ParticleSystem::Finish() {
  // Cleared before the callback, so a Play made from onFinished is not undone.
  playing_ = false;
  if (onFinished) onFinished();
  switch (settings.stopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: gameObject().SetActive(false); break;
    case ParticleStopAction::Destroy: Destroy(gameObject()); break;
  }
}

void ParticleSystem::Emit(DrawList& out, const RenderView&) const {
  if (particles_.empty() || color.a <= 0.0f) return;
  const Texture* texture = settings.texture.Get();
  const bool local = settings.simulationSpace == ParticleSpace::Local;
  const Affine2D place = local ? Affine2D::Of(transform()) : Affine2D{};
  static constexpr Vec2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  static constexpr Vec2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  out.Begin(texture ? texture->id : 0, material);
  for (const Particle& p : particles_) {
    const float life = p.age / p.lifetime;
    const float size = p.size * settings.sizeOverLife.Evaluate(life);
    const Color tint = Multiply(Multiply(p.color, settings.colorOverLife.Evaluate(life)), color);
    if (size <= 0.0f || tint.a <= 0.0f) continue;
    const float a = p.rotation * Mathf::Deg2Rad;
    // ay is ax turned a quarter counter-clockwise: size 2 at 90 degrees gives ax (0, 2) and ay
    // (-2, 0).
    const Vec2 ax{std::cos(a) * size, std::sin(a) * size}, ay{-ax.y, ax.x};
    int v[4];
    for (int i = 0; i < 4; ++i)
      v[i] = out.Vertex(place.Apply(p.position + ax * kCorners[i].x + ay * kCorners[i].y), kUv[i], tint);
    out.Quad(v[0], v[1], v[2], v[3]);
  }
}

}  // namespace engine
