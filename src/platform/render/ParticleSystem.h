#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/render/ParticleSettings.h"
#include "platform/render/Renderer2D.h"
#include "platform/time/Random.h"

namespace engine {

// Emits, moves and draws particles: bursts and a steady rate over a cycle of
// `duration`, looping or once. A one-shot system that has emitted everything
// and whose last particle has died is finished: it calls onFinished, then does
// its stopAction (switch its object off, or destroy it), so effect objects
// remove themselves when played. Random draws come from a stream seeded from
// the engine's random numbers at every Play, so runs repeat exactly.
//
// preset names a ParticlePresets entry; setting it (in code or in a data file)
// loads those settings, and fields written after it in the file override them.
//
// With screenSpace it draws in the screen pass, with the interface: under a
// canvas, whose layout pass gives it the canvas's drawing order and whose
// transform places it in pixels. Simulate Local there (world-space particles
// would fall in the screen's y-down pixels); scale the object so that one
// local unit spans as many pixels as the effect's units should.
class ParticleSystem : public Renderer2D {
  TR_COMPONENT(ParticleSystem)

 public:
  struct Particle {
    Vec2 position;  // world or local, per simulationSpace
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    Color color = Color::White();
  };

  std::string preset;
  ParticleSettings settings;
  bool screenSpace = false;
  std::function<void()> onFinished;

  void Fields(data::FieldVisitor& f) override;
  void Emit(DrawList& out, const RenderView& view) const override;
  RenderSpace space() const override { return screenSpace ? RenderSpace::Screen : RenderSpace::World; }

  // Loads a preset by name; false (and nothing changes) for an unknown one.
  bool ApplyPreset(const std::string& name);

  // Restarts the cycle; particles alive keep going.
  void Play();
  // Stops emitting; the particles alive finish their lives unless clear.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits count particles at once, outside the cycle.
  void EmitParticles(int count);
  // Runs the simulation dt seconds; Update calls it with the frame's time.
  void Advance(float dt);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void RunCycle(float dt);
  void Spawn();
  void Finish();

  std::vector<Particle> particles_;
  Random random_;
  std::string appliedPreset_;
  float time_ = 0.0f;  // into the current cycle
  float rateCarry_ = 0.0f;
  size_t burstsDone_ = 0;  // bursts of this cycle already fired, in time order
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine
