#pragma once
#include <array>
#include <cstdint>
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
//
// Motion is render-only work: each step ages the particles (deaths decide the
// particle cap and when a one-shot finishes, which the game sees), runs the
// emission clock and spawns with the same random draws and, for World
// systems, the transform of that step; the steps' lengths are logged, and
// velocities, positions and rotations are brought up to date only before a
// picture draws the system or code reads particles(), step by step with the
// logged lengths. So a system nobody draws (a headless run) never moves its
// particles and one drawn again shows exactly what it would have shown had it
// been drawn all along. A log that fills (kStepLog steps unseen) is caught up
// at once. Settings changed while steps are pending apply to them too.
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
    uint64_t movedThrough = 0;  // the steps whose motion is applied (see the class comment)
  };
  static constexpr size_t kStepLog = 256;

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
  // Brought up to date first: every logged step moved.
  const std::vector<Particle>& particles() const;

  void PrepareToDraw() override { CatchUp(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Reserve();
  void RunCycle(float dt);
  void Spawn();
  void Finish();
  // Applies the logged steps' motion to every particle.
  void CatchUp() const;

  // Mutable: motion is a cache of the logged steps, made when read (see the class comment).
  mutable std::vector<Particle> particles_;
  std::array<float, kStepLog> stepLog_{};  // step n's length at n % kStepLog
  uint64_t steps_ = 0;
  Random random_;
  std::string appliedPreset_;
  float time_ = 0.0f;  // into the current cycle
  float rateCarry_ = 0.0f;
  size_t burstsDone_ = 0;  // bursts of this cycle already fired, in time order
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine
