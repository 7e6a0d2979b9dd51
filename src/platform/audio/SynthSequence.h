#pragma once
#include <functional>
#include <vector>

#include "platform/audio/SynthBuffer.h"

namespace engine::synth {

// A note of a sequence: when (in beats), how long it is held, which key (MIDI).
struct Note {
  float beat = 0.0f;
  float beats = 1.0f;
  int midi = 60;
  float velocity = 1.0f;
};

// Renders one note: its frequency, how long it is held (seconds) and how hard.
// The buffer may run past the held time (the note's ring).
using Instrument = std::function<SynthBuffer(float freq, float seconds, float velocity)>;

// Notes on a beat grid at a tempo, rendered with an instrument. A note that
// repeats with the same key, length and velocity is rendered once.
class SynthSequence {
 public:
  explicit SynthSequence(float bpm) : bpm_(bpm) {}

  SynthSequence& Add(const Note& note);
  SynthSequence& Add(const std::vector<Note>& notes);

  // Mixes every note into out. With wrap, out is a loop: rings past its end
  // continue at its start; otherwise out grows to hold them.
  void Render(SynthBuffer& out, const Instrument& instrument, float gain = 1.0f, bool wrap = false) const;

  float beatSeconds() const { return 60.0f / bpm_; }
  float Seconds(float beats) const { return beats * beatSeconds(); }
  static float Hz(int midi);

 private:
  float bpm_;
  std::vector<Note> notes_;
};

}  // namespace engine::synth
